// String ids of the tool's upload and export.
#pragma once

namespace kres {

constexpr int IDS_FILE_FILTER = 156; // filter of Browse and Export Data
constexpr int IDS_TYPE_MISMATCH = 157;
constexpr int IDS_UPLOAD_FINISHED = 158;
constexpr int IDS_PORT_NOT_OPEN = 159;
constexpr int IDS_NO_UPLOAD_DATA = 160;
constexpr int IDS_NO_EXPORT_DATA = 161;
constexpr int IDS_SAVE_AS = 162; // title of the export's file dialog
constexpr int IDS_EXPORT_FINISHED = 163;
constexpr int IDS_UPLOAD_PROGRESS = 164; // "%d" percent
constexpr int IDS_PORT_LOST = 165; // the instrument went away while the port was open
constexpr int IDS_UPLOAD_FILE_TOO_LARGE = 41500; // "%s" the file
constexpr int IDS_DISCARD_RECEIVED = 41501; // ending the tool with received data not exported

} // namespace kres
