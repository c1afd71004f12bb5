#pragma once
// The illustration of the report's layout on Program Setup's Report Layout page: where
// the company address, the logo and the "Prepared By" text appear on the first page.

#include <QWidget>

class TReportLayoutPicture final : public QWidget {
 public:
  explicit TReportLayoutPicture(QWidget* parent = nullptr);
  QSize sizeHint() const override { return {170, 220}; }

 protected:
  void paintEvent(QPaintEvent* event) override;
};
