// Ids of the main dialog of Kestrion: its template, controls and strings.
#pragma once

namespace kres {

constexpr int IDD_ABOUTBOX = 100;
constexpr int IDD_KESTRION_DIALOG = 102;

// Command of the about entry in the window's menu.
constexpr int IDM_ABOUTBOX = 16;

// Controls of dialog 102.
constexpr int IDC_DATA_TEXT = 1000; // received text / text loaded for upload
constexpr int IDC_BROWSE = 1001;
constexpr int IDC_PORT = 1002;
constexpr int IDC_BAUD = 1003;
constexpr int IDC_DATA_BITS = 1004;
constexpr int IDC_PARITY = 1005;
constexpr int IDC_OPEN_PORT = 1006;
constexpr int IDC_CLOSE_PORT = 1007;
constexpr int IDC_UPLOAD_PATH = 1008;
constexpr int IDC_EXPORT_DATA = 1009;
constexpr int IDC_UPLOAD = 1010;
constexpr int IDC_RADIO_UPLOAD = 1011; // first of the exchange type group
constexpr int IDC_STATUS_LOG = 1012;
constexpr int IDC_BLOCK_LIST = 1013;
constexpr int IDC_CLEAR_DATA = 1014;
constexpr int IDC_RADIO_DOWNLOAD = 1015;
constexpr int IDC_PLAIN_MODE = 1016;
constexpr int IDC_DATA_TYPE = 1017;

// Strings.
constexpr int IDS_ABOUTBOX = 101; // "About Kestrion(&A)..."
constexpr int IDS_PARITY_NONE = 150;
constexpr int IDS_PARITY_ODD = 151;
constexpr int IDS_PARITY_EVEN = 152;
constexpr int IDS_PORT_OPEN_FAILED = 153;
constexpr int IDS_FIRMWARE_REFUSED = 154;
constexpr int IDS_DOWNLOAD_FINISHED = 155;
constexpr int IDS_TYPE_UNKNOWN = 170; // 171..185: the data type descriptions

// Timer of the download poll.
constexpr int kReceiveTimerId = 1;
constexpr int kReceiveTimerMs = 50;

} // namespace kres
