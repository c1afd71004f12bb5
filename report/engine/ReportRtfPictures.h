#pragma once
// The picture data of an RTF document: for each picture a blip (PNG or JPEG) with its
// pixel size, in hex lines. Photos and PNG files go in as they were read; drawings are
// rendered at the size they are shown, on white as the paper is, at a resolution that
// prints cleanly. Safe to use from several threads at once.

#include "report/engine/PreparedReport.h"

#include <QByteArray>
#include <QMutex>
#include <QSize>

#include <list>
#include <vector>

class TRtfPictures {
 public:
  // Resolution drawings are rendered at.
  static constexpr double DrawingDpi = 150.0;

  // The blips of the page's pictures in the order of its operations, each beginning
  // with its blip type ("\pngblip\picwW\pichH\n...").
  std::vector<QByteArray> PageBlips(const TPreparedPage& page);
  QByteArray Blip(const TReportPicture& picture, const QSizeF& sizeMm);

 private:
  // The last blips made are kept per picture and size, as reports repeat some pictures
  // on every page (logo, marks); a report's charts are each shown once and are not
  // kept, so memory stays flat.
  using TKey = std::pair<const TReportPicture*, QSize>;
  static constexpr std::size_t Kept = 8;
  QMutex m_lock;
  std::list<std::pair<TKey, QByteArray>> m_kept;  // the last used first
};
