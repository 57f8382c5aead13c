#include "CChildFrame.h"

#include <QCloseEvent>

#include "IWorkView.h"

CChildFrame::CChildFrame(QWidget* parent) : QMdiSubWindow(parent) {
    setAttribute(Qt::WA_DeleteOnClose);
}

void CChildFrame::SetView(IWorkView* view) {
    m_view = view;
    if (view) setWidget(view->Widget());
}

void CChildFrame::SetTitle(const QString& title) {
    m_document.title = title;
    setWindowTitle(title);
}

void CChildFrame::closeEvent(QCloseEvent* event) {
    // A cell edit still open is ended as Enter would end it: closing the window never drops what was typed.
    if (m_view && !m_closing) m_view->FinishCellEdit();
    QMdiSubWindow::closeEvent(event);
    if (event->isAccepted()) m_closing = true;
}
