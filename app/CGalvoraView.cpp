#include "CGalvoraView.h"

#include "FrameRules.h"
#include "platform/OutlookBar.h"
#include "platform/WaitCursor.h"
#include "res/AppIds.h"

#include <QPainter>
#include <QPixmap>

CGalvoraView::CGalvoraView(QWidget* parent) : QFrame(parent)
{
    // The static edge: one sunken pixel around the view.
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(1);
}

CGalvoraView::~CGalvoraView() = default;

void CGalvoraView::OnInitialUpdate()
{
    if (pagesCreated_)
        return;
    pagesCreated_ = true;
    // TODO(app-frame): create HorizonPage (130), VerticalPage (133),
    // TransectPage (136), ComputePage (139) as hidden children and the
    // ProjectSettingDlg (142) as a hidden popup.
}

QWidget* CGalvoraView::PageAt(int index) const
{
    return index >= 0 && index < int(pageTable_.size()) ? pageTable_[index] : nullptr;
}

QWidget* CGalvoraView::ProjectSettingDialog() const
{
    return projectSettingDlg_;
}

int CGalvoraView::MeasuredPointCount() const
{
    return 0;
}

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
        if (projectSettingDlg_)
            projectSettingDlg_->show();
        update();
    }
}

int CGalvoraView::OnPreparePrinting() const
{
    return app::PrintPageCount(PrintMode, MeasuredPointCount());
}

void CGalvoraView::OnFilePrint()
{
    // TODO(app-frame): print through the platform layer.
}

void CGalvoraView::OnFilePrintPreview()
{
    plat::WaitCursor wait;
    // TODO(app-frame): preview through the platform layer.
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
