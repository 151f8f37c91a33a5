// The online achievements and leaderboards service, seen from the game: start
// the sign-in, ask whether the player is signed in and the service is there,
// post an achievement or a score, show the leaderboards. No call waits for an
// answer; the service does its work between frames (update()).
//
// On the desktop there is no such service, so the game talks to a local one
// that signs in at once and keeps a record of everything posted in a file of
// the per-user data folder ("online.txt"). Tests put a fake in its place.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace velsor {

class OnlineService {
 public:
  virtual ~OnlineService() = default;
  // Whether the service could be reached at all (the network is up).
  virtual bool networkConnected() const = 0;
  virtual bool signedIn() const = 0;
  virtual bool available() const = 0;
  virtual void startSignIn() = 0;
  virtual void postAchievement(const std::string& id, int percent) = 0;
  virtual void postScore(const std::string& board, long long score) = 0;
  virtual void showLeaderboards() = 0;
  // One frame of background work (a sign-in completing, records written).
  virtual void update() {}
};

// The service in use; the local recording service unless one was set.
OnlineService& onlineService();
// Replaces the service (nullptr puts the local one back).
void setOnlineService(std::unique_ptr<OnlineService> s);

// The desktop's stand-in. Sign-in completes on the frame after it starts;
// posts are queued and appended to the record on the next update, one line
// each: "signin", "achievement <id> <percent>", "score <board> <score>",
// "leaderboards". The record keeps only its last kRecordLines lines, so years
// of starts never make it grow without end.
class LocalOnlineService : public OnlineService {
 public:
  static constexpr const char* kRecordFile = "online.txt";
  static constexpr size_t kRecordLines = 200;
  bool networkConnected() const override { return true; }
  bool signedIn() const override { return signedIn_; }
  bool available() const override { return true; }
  void startSignIn() override;
  void postAchievement(const std::string& id, int percent) override;
  void postScore(const std::string& board, long long score) override;
  void showLeaderboards() override;
  void update() override;

 private:
  bool signingIn_ = false;
  bool signedIn_ = false;
  std::vector<std::string> pending_;
};

}  // namespace velsor
