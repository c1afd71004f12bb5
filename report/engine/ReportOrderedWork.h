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
#include <optional>
#include <utility>

// Takes items from `take` (an std::optional, empty after the last item; it may wait for
// the next one) and calls `produce(item)` for each on worker threads and
// `consume(item, result)` on the calling thread in the order the items came. Stops taking
// and producing as soon as `consume` returns false and returns false then, after the
// items under way have finished.
template <typename TTake, typename TProduce, typename TConsume>
bool ProduceInOrder(const TTake& take, const TProduce& produce, const TConsume& consume) {
  using TItem = typename decltype(take())::value_type;
  using TResult = decltype(produce(std::declval<const TItem&>()));
  QThreadPool pool;
  const int workers = std::max(1, QThread::idealThreadCount());
  pool.setMaxThreadCount(workers);
  // One item more than there are workers keeps them busy while the caller takes a result.
  const std::size_t ahead = static_cast<std::size_t>(workers) + 1;
  struct TPending {
    std::shared_ptr<const TItem> Item;
    std::future<TResult> Result;
  };
  std::deque<TPending> pending;
  bool more = true;
  bool ok = true;
  while (ok) {
    while (more && pending.size() < ahead) {
      std::optional<TItem> item = take();
      if (!item) {
        more = false;
        break;
      }
      auto promise = std::make_shared<std::promise<TResult>>();
      auto owned = std::make_shared<const TItem>(std::move(*item));
      pending.push_back({owned, promise->get_future()});
      pool.start([promise, &produce, owned] { promise->set_value(produce(*owned)); });
    }
    if (pending.empty()) break;
    TPending next = std::move(pending.front());
    pending.pop_front();
    ok = consume(*next.Item, next.Result.get());
  }
  pool.waitForDone();
  return ok;
}
