// The keys down, by native scan code, seen by an application-wide event filter before any window
// or dialog gets them; and the keys being dropped because a dialog opened while they were down.
#include "platform/internal/held_keys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <cstdint>
#include <map>
#include <optional>
#include <set>

namespace platform {
namespace {

bool isKeyEvent(const QEvent& event) {
  return event.type() == QEvent::KeyPress || event.type() == QEvent::KeyRelease ||
         event.type() == QEvent::ShortcutOverride;
}

class HeldKeys : public QObject {
 public:
  void dropHeldNow() {
    for (std::uint32_t code : down_) dropped_.try_emplace(code);
  }

 protected:
  // The filter sees an event once for each widget it is offered to; the sets change only on a
  // press or release that is not an auto-repeat, so seeing it again decides the same.
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::ApplicationDeactivate) down_.clear();  // releases elsewhere go unseen
    if (!isKeyEvent(*event)) return false;
    const auto& key = static_cast<const QKeyEvent&>(*event);
    return event->type() == QEvent::KeyRelease ? takeRelease(key) : takePress(key);
  }

 private:
  // X repeats a held key as a release and a press of the same time, which Qt does not always mark
  // as auto-repeated (not when the focus has just moved to a dialog): such a press continues the
  // dropped press; a press at any later time is a new one.
  bool takePress(const QKeyEvent& key) {
    const std::uint32_t code = key.nativeScanCode();
    if (!key.isAutoRepeat()) down_.insert(code);
    const auto held = dropped_.find(code);
    if (held == dropped_.end()) return false;
    if (key.isAutoRepeat() || held->second == key.timestamp()) return true;
    dropped_.erase(held);
    return false;
  }

  bool takeRelease(const QKeyEvent& key) {
    const std::uint32_t code = key.nativeScanCode();
    if (key.isAutoRepeat()) return dropped_.contains(code);
    down_.erase(code);
    const auto held = dropped_.find(code);
    if (held == dropped_.end()) return false;
    held->second = key.timestamp();
    return true;
  }

  std::set<std::uint32_t> down_;
  std::map<std::uint32_t, std::optional<quint64>> dropped_;  // and when each was last released
};

QPointer<HeldKeys>& heldKeys() {
  static QPointer<HeldKeys> keys;
  return keys;
}

}  // namespace

void watchHeldKeys() {
  if (heldKeys() || !qApp) return;
  heldKeys() = new HeldKeys;
  heldKeys()->setParent(qApp);  // goes with the application
  qApp->installEventFilter(heldKeys());
}

void dropKeysHeldNow() {
  if (heldKeys()) heldKeys()->dropHeldNow();
}

}  // namespace platform
