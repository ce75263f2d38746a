// The view in the right pane of the main frame: it owns the work pages and
// the "Print Setting" dialog, shows one page at a time over its whole area,
// and drives printing and print preview of the compute page's section.
#pragma once

#include "compute/CComputePage.h"
#include "compute/CProjectSettingDlg.h"
#include "design/CHorizonPage.h"
#include "design/CTransectPage.h"
#include "design/CVerticalPage.h"

#include <QFrame>
#include <QRect>
#include <array>

namespace plat {
class DeviceContext;
class OutlookBar;
}

class CGalvoraView : public QFrame {
    Q_OBJECT
public:
    explicit CGalvoraView(QWidget* parent = nullptr);
    ~CGalvoraView() override;

    // Creates the page windows, hidden, the first time; later calls leave the
    // pages, their windows and their data as they are.
    void OnInitialUpdate();
    // Program end, before anything goes: each design page with unsaved
    // changes asks to save them (horizontal, vertical, cross-section). False
    // when the user cancelled or a save did not happen: the program stays,
    // every page as it was. True: the pages may go without asking again.
    bool AskSavePages();
    // Program end: the pages' windows go; a design page not let go by
    // AskSavePages asks to save its changes. Once.
    void DestroyPages();

    // Folder 1 of the navigation bar: items 0-3 show a page, 4 and 5 preview
    // the chart or the data sheets, 6 opens the "Print Setting" dialog.
    void ShowFunctionPage(int folder, int item);

    // The bar whose selected item follows the page shown (may be null).
    void SetOutBar(plat::OutlookBar* bar) { outBar_ = bar; }

    // What DrawPrintPage renders: 0 the chart page, 1 the data sheets.
    int PrintMode = 1;

    // Pages of the current print job for PrintMode and the compute page's
    // current measured section.
    int OnPreparePrinting() const;
    // Draws one printed page (page from 1) into `dc`, whose logical window is
    // 800 x 560; `drawRect` is in logical units.
    void DrawPrintPage(plat::DeviceContext& dc, const QRect& drawRect, int page, int pageCount);

    // Print and preview with the PrintMode last set.
    void OnFilePrint();
    void OnFilePrintPreview();

    // File menu exports of the compute page's current section.
    void OnSaveAsBmpImage();
    void OnSaveAsExcelFile();
    void OnSaveAsDxfFile();

    // The pages, owned by the view for its whole life.
    design::CHorizonPage HorizonPage;
    design::CVerticalPage VerticalPage;
    design::CTransectPage TransectPage;
    CComputePage ComputePage;
    CProjectSettingDlg ProjectSettingDlg { &ComputePage.Model() };

    // The page now shown (null until one is chosen) and the page table
    // (null entries until OnInitialUpdate).
    plat::Dialog* CurrentPage() const { return currentPage_; }
    plat::Dialog* PageAt(int index) const;
    // Points of the compute page's current measured section.
    int MeasuredPointCount() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void PlaceCurrentPage();

    std::array<plat::Dialog*, 4> pageTable_ {};
    plat::Dialog* currentPage_ = nullptr;
    plat::OutlookBar* outBar_ = nullptr;
    bool pagesCreated_ = false;
    bool pagesDestroyed_ = false;
};
