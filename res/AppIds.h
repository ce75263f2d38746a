// Identifiers of Galvora's shell: commands of the menu, toolbar and
// accelerators, its strings and its pictures.
#pragma once

namespace res {

// Commands of the program's own.
constexpr int ID_DATA_EXCHANGE_TOOLS = 32772;
constexpr int ID_SAVE_AS_BMP_IMAGE = 32774;
constexpr int ID_SAVE_AS_EXCEL_FILE = 32775;
constexpr int ID_SAVE_AS_DXF_FILE = 32776;

// Standard commands, with the class library's numbers.
constexpr int ID_FILE_NEW = 57600;
constexpr int ID_FILE_OPEN = 57601;
constexpr int ID_FILE_SAVE = 57603;
constexpr int ID_FILE_PRINT_SETUP = 57606;
constexpr int ID_FILE_PRINT = 57607;
constexpr int ID_FILE_PRINT_DIRECT = 57608;
constexpr int ID_FILE_PRINT_PREVIEW = 57609;
constexpr int ID_EDIT_COPY = 57634;
constexpr int ID_EDIT_CUT = 57635;
constexpr int ID_EDIT_PASTE = 57637;
constexpr int ID_EDIT_UNDO = 57643;
constexpr int ID_APP_ABOUT = 57664;
constexpr int ID_APP_EXIT = 57665;
constexpr int ID_NEXT_PANE = 57680;
constexpr int ID_PREV_PANE = 57681;
constexpr int ID_VIEW_TOOLBAR = 59392;
constexpr int ID_VIEW_STATUS_BAR = 59393;

// Strings.
constexpr int IDS_COM_INIT_FAILED = 10000; // "COM initialization failed!"
constexpr int IDS_MAIN_TITLE = 10001; // "Galvora - Corvanta Office"
constexpr int IDS_FOLDER_TOOLS = 10100;
constexpr int IDS_FOLDER_FUNCTIONS = 10101;
constexpr int IDS_ITEM_HORIZONTAL = 10102; // items of "Functions", 10102..10108
constexpr int IDS_ITEM_DATA_EXCHANGE = 10109;
constexpr int IDS_TOOLS_FILTER = 10110; // "Tools File(*.exe)|*.exe||"
constexpr int IDR_MAINFRAME = 128; // menu, accelerators, icon, document string
constexpr int IDS_APP_TITLE = 57344; // "Galvora"
constexpr int IDS_IDLE_MESSAGE = 57345; // "Ready"
constexpr int IDS_INDICATOR_CAPS = 59137;
constexpr int IDS_INDICATOR_NUM = 59138;
constexpr int IDS_INDICATOR_SCRL = 59139;

// Dialogs and pictures.
constexpr int IDD_ABOUTBOX = 100;
constexpr int IDI_PROGRAM = 128;
constexpr int IDB_BAR_IMAGES = 131; // 256 x 32, eight 32 x 32 images
constexpr int IDB_START_PICTURE = 135; // 2000 x 1000
constexpr int IDB_SMALL_IMAGE = 150; // 16 x 16
constexpr int IDB_SPLASH = 155; // 600 x 350
constexpr int IDI_OK = 159;
constexpr int IDB_TOOLBAR = 161; // 120 x 23, five 24 x 23 images

// Controls of the about box.
constexpr int IDC_ABOUT_ICON = 1100;

} // namespace res
