#include "ui/setup/CompanyLogoDialog.h"

#include "ui/common/ModalForms.h"

#include "data/ProjectSession.h"
#include "files/BoundedFileRead.h"
#include "seam/DialogSeam.h"

#include <QBuffer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
constexpr int kLogoWidth = 250;
constexpr int kLogoHeight = 100;
// A logo is a small picture; a larger file is refused rather than read into memory.
constexpr qint64 kMaxLogoFileSize = 64 * 1024 * 1024;
}  // namespace

TCompanyLogoDialog::TCompanyLogoDialog(QWidget* parent) : QDialog(parent), m_imgLogo(new QLabel(this)) {
  setObjectName(u"CLg"_s);
  setWindowTitle(u"Company Logo"_s);

  m_imgLogo->setObjectName(u"imgLogo"_s);
  m_imgLogo->setFixedWidth(kLogoWidth);
  m_imgLogo->setAlignment(Qt::AlignCenter);
  m_imgLogo->setStyleSheet(u"background: white; border: 1px solid #c9d3d8;"_s);
  auto* note = new QLabel(u"Maximum size 250 x 100 pixels"_s, this);

  auto* select = new QPushButton(u"&Select File"_s, this);
  select->setObjectName(u"btnSelectFile"_s);
  auto* ok = new QPushButton(u"&OK"_s, this);
  ok->setObjectName(u"btnOK"_s);
  ok->setDefault(true);
  auto* cancel = new QPushButton(u"&Cancel"_s, this);
  cancel->setObjectName(u"btnCancel"_s);
  connect(select, &QPushButton::clicked, this, &TCompanyLogoDialog::SelectFileClick);
  connect(ok, &QPushButton::clicked, this, &TCompanyLogoDialog::OkClick);
  connect(cancel, &QPushButton::clicked, this, &TCompanyLogoDialog::reject);

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(select);
  buttons->addStretch(1);
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(16, 16, 16, 12);
  layout->addWidget(m_imgLogo, 0, Qt::AlignHCenter);
  layout->addWidget(note, 0, Qt::AlignHCenter);
  layout->addLayout(buttons);
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

QString TCompanyLogoDialog::PictureFilter() {
  return u"All (*.jpg;*.jpeg;*.bmp;*.ico;*.emf;*.wmf)|*.jpg;*.jpeg;*.bmp;*.emf;*.wmf|"
         "JPEG Image File (*.jpg)|*.jpg|JPEG Image File (*.jpeg)|*.jpeg|Bitmaps (*.bmp)|*.bmp|"
         "Enhanced Metafiles (*.emf)|*.emf|Metafiles (*.wmf)|*.wmf"_s;
}

bool TCompanyLogoDialog::Execute() {
  m_blnAccepted = false;
  m_strPreviousName = ProjectSession().Settings.LogoFileName;
  LoadLogo();
  ExecModal(*this);
  return m_blnAccepted;
}

void TCompanyLogoDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    move(screen->availableGeometry().center() - rect().center());
}

int TCompanyLogoDialog::PictureHeight() const {
  return m_imgLogo->height();
}

void TCompanyLogoDialog::LoadLogo() {
  m_blnValid = false;
  m_imgLogo->clear();
  if (ProjectSession().Settings.LogoFileName.isEmpty() ||
      !QFileInfo(ProjectSession().Settings.LogoFileName).isFile()) {
    m_imgLogo->setFixedHeight(0);
    return;
  }
  m_imgLogo->setFixedHeight(kLogoHeight);
  // Read only as a regular file of bounded size, even if the name was swapped for a pipe
  // or a device after the check above.
  std::optional<QByteArray> content = ReadFileUpTo(ProjectSession().Settings.LogoFileName, kMaxLogoFileSize);
  QBuffer buffer(content ? &*content : nullptr);
  QImage picture;
  if (content && buffer.open(QIODevice::ReadOnly)) picture = QImageReader(&buffer).read();
  if (picture.isNull()) {
    Dialogs().ShowMessage(u"Invalid graphic format, company logo not loaded."_s, TMsgKind::Warning, mbOK);
    return;
  }
  m_imgLogo->setPixmap(QPixmap::fromImage(
      picture.scaled(kLogoWidth, kLogoHeight, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
  m_blnValid = true;
}

void TCompanyLogoDialog::SelectFileClick() {
  TFileDialogRequest request;
  request.Filter = PictureFilter();
  request.FilterIndex = 1;
  request.InitialDir = QFileInfo(ProjectSession().Settings.LogoFileName).absolutePath();
  const TFileDialogAnswer answer = Dialogs().GetOpenFileName(request);
  if (!answer.Accepted) return;
  ProjectSession().Settings.LogoFileName = answer.FileName;
  LoadLogo();
}

void TCompanyLogoDialog::OkClick() {
  if (m_blnValid) m_blnAccepted = true;
  accept();
}

void TCompanyLogoDialog::reject() {
  // Cancel (also Escape and the window's close button) keeps the name held before.
  ProjectSession().Settings.LogoFileName = m_strPreviousName;
  QDialog::reject();
}
