#include "report/engine/ReportRtfPictures.h"

#include "report/engine/ReportPicture.h"
#include "report/engine/ReportPngWriter.h"
#include "report/engine/ReportUnits.h"

using namespace Qt::StringLiterals;

namespace {

QByteArray HexLines(const QByteArray& data) {
  const QByteArray hex = data.toHex();
  QByteArray lines;
  lines.reserve(hex.size() + hex.size() / 128 + 1);
  for (qsizetype i = 0; i < hex.size(); i += 128) {
    lines.append(hex.constData() + i, std::min<qsizetype>(128, hex.size() - i));
    lines.append('\n');
  }
  return lines;
}

}  // namespace

std::vector<QByteArray> TRtfPictures::PageBlips(const TPreparedPage& page) {
  std::vector<QByteArray> blips;
  for (const TPreparedOp& op : page.Ops) {
    if (op.Kind == TPreparedOpKind::Picture) blips.push_back(Blip(*op.Picture, PictureTargetRect(op).size()));
  }
  return blips;
}

QByteArray TRtfPictures::Blip(const TReportPicture& picture, const QSizeF& sizeMm) {
  const QSize pixels = picture.IsVector()
                           ? (sizeMm * (DrawingDpi / MmPerInch)).toSize().expandedTo(QSize(1, 1))
                           : picture.Image().size();
  const TKey key{&picture, pixels};
  {
    const QMutexLocker lock(&m_lock);
    for (auto it = m_kept.begin(); it != m_kept.end(); ++it) {
      if (it->first != key) continue;
      if (it != m_kept.begin()) m_kept.splice(m_kept.begin(), m_kept, it);
      return m_kept.front().second;
    }
  }
  // A JPEG goes in as it is; every other picture as PNG (a vector one drawn at its size here,
  // without asking a recorded drawing for the SVG that only other outputs need).
  QByteArray type = "\\pngblip";
  QByteArray data;
  if (picture.IsVector()) {
    // Drawn on the worker thread's own canvas: the workers live for one export, and a
    // fresh picture for every chart costs page faults.
    thread_local QImage canvas;
    picture.DrawOnto(canvas, pixels, Qt::white);
    data = QuickPngOf(canvas);
  } else if (picture.MimeType() == u"image/jpeg"_s) {
    type = "\\jpegblip";
    data = picture.EmbeddableData();
  } else {
    data = picture.ToPng(DrawingDpi);
  }
  const QByteArray blip = type + "\\picw" + QByteArray::number(pixels.width()) + "\\pich" +
                          QByteArray::number(pixels.height()) + "\n" + HexLines(data);
  const QMutexLocker lock(&m_lock);
  m_kept.emplace_front(key, blip);
  if (m_kept.size() > Kept) m_kept.pop_back();
  return blip;
}
