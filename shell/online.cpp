/*
 * Hands the game its one online service and implements the local one, which queues posts as text
 * lines and writes them to the record in update(). A sign-in that has been started is complete
 * after the next update().
 */
#include "shell/online.h"

#include "runtime/files.h"

namespace velsor {

namespace {
std::unique_ptr<OnlineService>& slot() {
  static std::unique_ptr<OnlineService> s;
  return s;
}
}  // namespace

OnlineService& onlineService() {
  if (!slot()) slot() = std::make_unique<LocalOnlineService>();
  return *slot();
}

// Destroys the service in use, so a reference from onlineService() must not be kept across this
// call. After nullptr the next request makes a fresh local service, not signed in.
void setOnlineService(std::unique_ptr<OnlineService> s) { slot() = std::move(s); }

void LocalOnlineService::startSignIn() {
  if (signedIn_ || signingIn_) return;
  signingIn_ = true;
  pending_.push_back("signin");
}

void LocalOnlineService::postAchievement(const std::string& id, int percent) {
  pending_.push_back("achievement " + id + " " + std::to_string(percent));
}

void LocalOnlineService::postScore(const std::string& board, long long score) {
  pending_.push_back("score " + board + " " + std::to_string(score));
}

void LocalOnlineService::showLeaderboards() { pending_.push_back("leaderboards"); }

void LocalOnlineService::update() {
  if (signingIn_) {
    signingIn_ = false;
    signedIn_ = true;
  }
  if (pending_.empty()) return;
  std::string path = rt::userPath(kRecordFile);
  if (path.empty()) {
    pending_.clear();
    return;
  }
  std::string record;
  rt::readWholeFile(path, record);
  if (!record.empty() && record.back() != '\n') record += '\n';  // a line cut short ends here
  for (const std::string& line : pending_) record += line + "\n";
  // Only the last lines stay.
  size_t lines = 0, from = record.size();
  while (from > 0) {
    const size_t nl = record.rfind('\n', from - 1);
    if (nl == std::string::npos) break;
    // Newlines are counted from the end. With a limit of 2 and lines a, b, c, the third one found
    // ends a; everything up to it goes and b, c stay.
    if (++lines > kRecordLines) {
      record.erase(0, nl + 1);
      break;
    }
    from = nl;
  }
  // A record that cannot be written is not worth stalling the game over.
  rt::writeFileAtomic(path, record);
  pending_.clear();
}

}  // namespace velsor
