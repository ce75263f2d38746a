// Identifiers of the cut/fill compute page (dialog 139) and its chart.
#pragma once

namespace res {

constexpr int IDD_COMPUTE_PAGE = 139;

// Controls of the compute page.
constexpr int IDC_ELEMENT_LIST = 1005; // elements of the chosen design section
constexpr int IDC_CHART = 1026; // drawing area of the chart
constexpr int IDC_FILL_AREA = 1027;
constexpr int IDC_CUT_AREA = 1028;
constexpr int IDC_DESIGN_AREA = 1029;
constexpr int IDC_MEASURE_AREA = 1030;
constexpr int IDC_COMPUTE = 1031; // "Compute(&C)"
constexpr int IDC_IMPORT_MEASURE = 1032; // "Import(&M)..."
constexpr int IDC_POINT_LIST = 1033; // points of the measured section
constexpr int IDC_MEASURE_COMBO = 1034; // measured sections
constexpr int IDC_DESIGN_COMBO = 1035; // design sections
constexpr int IDC_ZOOM_IN = 1036;
constexpr int IDC_ZOOM_OUT = 1037;
constexpr int IDC_ZOOM_ALL = 1038;
constexpr int IDC_ZOOM_PAN = 1041;
constexpr int IDC_DESIGN_GROUP = 1042; // "Cross Section Design "
constexpr int IDC_MEAN_CUT = 1046;
constexpr int IDC_MEAN_FILL = 1049;
constexpr int IDC_IMPORT_DESIGN = 1056; // "Import(&D)..."
constexpr int IDC_MEASURE_GROUP = 1057; // "Cross Section Measurement"
constexpr int IDC_COMPUTE_SETTING = 1060; // "Setting(&T)"
constexpr int IDC_SAVE_MEASURE_AS = 1064; // "Save Measurement Data As(&S)..."

// Column headings of the two lists.
constexpr int IDS_HEADING_RADIUS = 10304; // "Radius(m)"
constexpr int IDS_HEADING_START_POINT = 10310; // "Start Point"
constexpr int IDS_HEADING_END_POINT = 10311; // "End Point"
constexpr int IDS_HEADING_ELEMENT_TYPE = 10312; // "Element Type"
constexpr int IDS_HEADING_CENTRAL_ANGLE = 10313; // "Central Angle(rad)"
constexpr int IDS_HEADING_POINT_NAME = 10314; // "Point Name"
constexpr int IDS_HEADING_X = 10315; // "X(m)"
constexpr int IDS_HEADING_Y = 10316; // "Y(m)"

// Button icons (16 pixels).
constexpr int IDI_IMPORT = 144;
constexpr int IDI_SAVE_AS = 145;
constexpr int IDI_ZOOM_IN = 151;
constexpr int IDI_ZOOM_OUT = 152;
constexpr int IDI_ZOOM_PAN = 153;
constexpr int IDI_ZOOM_ALL = 154;
constexpr int IDI_SETTING = 157;
constexpr int IDI_COMPUTE = 158;

// The hand cursor shown over the chart while panning is armed or running.
constexpr int IDC_PAN_CURSOR = 1041;

} // namespace res
