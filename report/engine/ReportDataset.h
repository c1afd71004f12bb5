#pragma once
// The dataset a report is bound to: the report builds all its pages once for every
// record. The engine counts the record number (from 0) itself; a dataset only answers
// first, next and the end test.

#include <functional>

class TReportDataset {
 public:
  virtual ~TReportDataset() = default;
  virtual void First() = 0;
  virtual void Next() = 0;
  virtual bool Eof() = 0;
};

// A dataset of callbacks, holding no values of its own; unset callbacks do nothing, and
// without an end test it has `recordCount` records.
class TReportUserDataset final : public TReportDataset {
 public:
  explicit TReportUserDataset(int recordCount = 1) : m_recordCount(recordCount) {}
  void SetOnFirst(std::function<void()> handler) { m_onFirst = std::move(handler); }
  void SetOnNext(std::function<void()> handler) { m_onNext = std::move(handler); }
  void SetOnCheckEof(std::function<bool()> handler) { m_onCheckEof = std::move(handler); }
  int RecNo() const { return m_recNo; }

  void First() override {
    m_recNo = 0;
    if (m_onFirst) m_onFirst();
  }
  void Next() override {
    ++m_recNo;
    if (m_onNext) m_onNext();
  }
  bool Eof() override { return m_onCheckEof ? m_onCheckEof() : m_recNo >= m_recordCount; }

 private:
  int m_recordCount;
  int m_recNo = 0;
  std::function<void()> m_onFirst;
  std::function<void()> m_onNext;
  std::function<bool()> m_onCheckEof;
};
