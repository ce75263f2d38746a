#include "CGalvoraView.h"

#include "FrameRules.h"
#include "platform/DeviceContext.h"
#include "platform/OutlookBar.h"
#include "platform/Printing.h"
#include "res/AppIds.h"

#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QTimer>

CGalvoraView::CGalvoraView(QWidget* parent)
    : QFrame(parent)
{
    // The static edge: one sunken pixel around the view.
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(1);
}

CGalvoraView::~CGalvoraView() { DestroyPages(); }

void CGalvoraView::OnInitialUpdate()
{
    // A repeated first update (the New key) must not build the pages again
    // over the ones that hold the user's data.
    if (pagesCreated_)
        return;
    pagesCreated_ = true;
    plat::Dialog* pages[] = { &HorizonPage, &VerticalPage, &TransectPage, &ComputePage };
    for (std::size_t i = 0; i < pageTable_.size(); ++i) {
        pages[i]->Create(this);
        pageTable_[i] = pages[i];
    }
    ProjectSettingDlg.Create(this);
    ProjectSettingDlg.ShowWindow(false);
}

bool CGalvoraView::AskSavePages()
{
    design::CDesignPage* pages[] = { &HorizonPage, &VerticalPage, &TransectPage };
    for (design::CDesignPage* page : pages)
        if (!page->AskSaveChanges())
            return false;
    // Pages answered No are let go too: they are not asked again when
    // their windows go.
    for (design::CDesignPage* page : pages)
        page->SkipSaveOnExit();
    return true;
}

void CGalvoraView::DestroyPages()
{
    if (pagesDestroyed_ || !pagesCreated_)
        return;
    pagesDestroyed_ = true;
    for (plat::Dialog* page : pageTable_)
        page->DestroyWindow();
    ProjectSettingDlg.DestroyWindow();
}

plat::Dialog* CGalvoraView::PageAt(int index) const
{
    return index >= 0 && index < int(pageTable_.size()) ? pageTable_[index] : nullptr;
}

int CGalvoraView::MeasuredPointCount() const { return int(ComputePage.Model().MeasuredX.size()); }

void CGalvoraView::ShowFunctionPage(int folder, int item)
{
    if (currentPage_)
        currentPage_->hide();
    if (folder != 1)
        return;
    if (item >= 0 && item <= 3) {
        currentPage_ = pageTable_[item];
        if (!currentPage_) {
            update();
            return;
        }
        currentPage_->show();
        PlaceCurrentPage();
        currentPage_->update();
        update();
    } else if (item == 4 || item == 5) {
        PrintMode = item == 4 ? 0 : 1;
        update();
        OnFilePrintPreview();
    } else if (item == 6) {
        if (pagesCreated_)
            ProjectSettingDlg.ShowWindow(true);
        update();
    }
}

int CGalvoraView::OnPreparePrinting() const { return app::PrintPageCount(PrintMode, MeasuredPointCount()); }

void CGalvoraView::OnFilePrint()
{
    plat::Print(
        window(), OnPreparePrinting(), [this](plat::DeviceContext& dc, QRect drawRect, int page, int count) {
            DrawPrintPage(dc, drawRect, page, count);
        });
    update();
}

void CGalvoraView::OnFilePrintPreview()
{
    // The wait cursor lasts until the preview is up, not while it is open.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QTimer::singleShot(0, qApp, [] { QApplication::restoreOverrideCursor(); });
    plat::PrintPreview(
        window(), OnPreparePrinting(), [this](plat::DeviceContext& dc, QRect drawRect, int page, int count) {
            DrawPrintPage(dc, drawRect, page, count);
        });
    // Back from the preview: the repaint shows the current page again.
    update();
}

void CGalvoraView::PlaceCurrentPage()
{
    if (!currentPage_)
        return;
    // Placement is given in client coordinates; Qt places children relative
    // to the frame's outer corner, so shift by the edge.
    const QRect placed = app::PagePlacement(size()).translated(contentsRect().topLeft());
    if (currentPage_->geometry() != placed)
        currentPage_->setGeometry(placed);
}

void CGalvoraView::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    if (currentPage_) {
        // A page whose window is gone at program end is not brought back.
        if (pagesDestroyed_)
            return;
        currentPage_->show();
        PlaceCurrentPage();
        // The bar marks the page shown, whatever folder is open.
        if (outBar_)
            for (int i = 0; i < int(pageTable_.size()); ++i)
                if (pageTable_[i] == currentPage_)
                    outBar_->SetSelectedItem(i);
        return;
    }
    const QPixmap picture(QStringLiteral(":/res/bitmap_%1.png").arg(res::IDB_START_PICTURE));
    QPainter p(this);
    const QRect client = contentsRect();
    p.setClipRect(client);
    p.drawPixmap(client.left(), client.top() + app::StartPictureTop(size(), picture.height()), picture);
}

void CGalvoraView::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    PlaceCurrentPage();
}
