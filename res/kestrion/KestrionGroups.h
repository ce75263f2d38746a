#pragma once

namespace kres {
void RegisterDialogResources(); // KestrionDialogResources.cpp: main dialog, port settings, download
void RegisterTransferResources(); // KestrionTransferResources.cpp: upload and export
}
