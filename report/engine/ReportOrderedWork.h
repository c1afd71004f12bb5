#pragma once
// Work on a long row of items (pages, pictures) spread over the processor's cores while
// the caller takes the results one after another in the order of the items: worker
// threads produce a few items ahead of the one the caller waits for, so memory holds
// only those few. The workers are a pool of their own that lives for one call, so the
// font caches each thread builds serve many items.

#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <deque>
#include <future>
#include <memory>

// Calls `produce(i)` for every i in [0, count) on worker threads and `consume(i, result)`
// on the calling thread in the order of i. Stops producing as soon as `consume` returns
// false and returns false then, after the items under way have finished.
template <typename TProduce, typename TConsume>
bool ProduceInOrder(int count, const TProduce& produce, const TConsume& consume) {
  using TResult = decltype(produce(0));
  QThreadPool pool;
  const int workers = std::max(1, QThread::idealThreadCount());
  pool.setMaxThreadCount(workers);
  // One item more than there are workers keeps them busy while the caller takes a result.
  const int ahead = workers + 1;
  std::deque<std::future<TResult>> pending;
  int next = 0;
  bool ok = true;
  for (int i = 0; ok && i < count; ++i) {
    for (; next < count && next < i + ahead; ++next) {
      auto promise = std::make_shared<std::promise<TResult>>();
      pending.push_back(promise->get_future());
      pool.start([promise, &produce, item = next] { promise->set_value(produce(item)); });
    }
    TResult result = pending.front().get();
    pending.pop_front();
    ok = consume(i, std::move(result));
  }
  pool.waitForDone();
  return ok;
}
