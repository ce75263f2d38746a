#include "ComputeModel.h"
