#include "content/LevelSim.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "ads/AdsManager.h"
#include "content/GameScene.h"
#include "content/LevelContent.h"
#include "platform/core/Text.h"
#include "platform/core/World.h"
#include "platform/system/SnapshotHeap.h"
#include "platform/system/Random.h"
#include "flow/LevelManager.h"
#include "flow/IntCast.h"
#include "platform/math/Int32.h"
#include "runner/CannonTick.h"
#include "runner/CubeHole.h"
#include "runner/Enemy_Cannon.h"
#include "runner/Enemy_Rocket.h"
#include "runner/Key_InGame.h"
#include "runner/MovingEnemy.h"
#include "runner/MovingObject3D.h"
#include "runner/PuckBonus.h"
#include "runner/EndOfRun.h"
#include "runner/FinalRoom.h"
#include "runner/LevelBuilder.h"
#include "runner/LevelLinks.h"
#include "runner/Player.h"
#include "runner/PatternFactory.h"
#include "runner/PatternFile.h"
#include "runner/Puck.h"
#include "runner/SplineBridge.h"
#include "runner/SwipeRecorder.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kBuildFrames = 600;
// A slide, a teleport or a ride over the longest bridge ends well within this.
constexpr int kSwipeFrames = 1200;
// The character counts as still after this many frames with input open and no slide: a corner
// opens input before it sends the character on.
constexpr int kStillFrames = 3;
// Fixed, so a level number always gives the same level.
constexpr uint64_t kSeed = 12345;
// Animal levels: the animals show from level 2 on, so every even level of the range is one.
constexpr int kAnimalsFrom = 2;
constexpr int kNoAnimals = 1 << 30;

// A pattern read from a file; nothing when it does not read.
Template ReadPattern(const std::string& path) {
    std::ifstream in(path);
    if (!in) return {};
    std::stringstream text;
    text << in.rdbuf();
    PatternParse p = PatternFile::Parse(text.str(), path, std::filesystem::path(path).stem().string());
    if (!p.ok) return {};
    return PatternFactory::MakeTemplate(std::move(p.asset));
}

// The finger of the level's swipes: it moves the character in its Update, as the game's swipe area
// does, so that a swipe lands in the same part of the frame as a player's and the level's moving
// pieces meet a played run at the times the search saw.
class SimFinger : public Component {
public:
    Direction pending = Direction::Zero;
    void Update() override {
        const Direction d = pending;
        pending = Direction::Zero;
        Player* p = d == Direction::Zero ? nullptr : FindObjectOfType<Player>();
        if (!p) return;
        switch (d) {
            case Direction::North: p->GoNorth(); break;
            case Direction::South: p->GoSouth(); break;
            case Direction::West: p->GoWest(); break;
            case Direction::East: p->GoEast(); break;
            case Direction::Zero: break;
        }
        Player::OnSwipe.Raise();  // a finger's swipe, as the game's swipe area says it
    }
};

}  // namespace

LevelSpec LevelSpec::Built(const LevelBuilder& b) {
    LevelSpec s;
    switch (b.lvType) {
        case LevelBuilder::LevelType::TA: s.kind = LevelKind::TimeAttack; break;
        case LevelBuilder::LevelType::Bonus: s.kind = LevelKind::Bonus; break;
        case LevelBuilder::LevelType::Hard: s.kind = LevelKind::Hard; break;
        default: s.kind = b.isAnimalLevel ? LevelKind::Animal : LevelKind::Normal; break;
    }
    s.number = s.kind == LevelKind::TimeAttack ? b.currentTimeAttack : b.currentLevel;
    s.speedUpgrade = Player::UpgradeFactor(Player::kSpeedUpgrade);
    s.agilityUpgrade = Player::UpgradeFactor(Player::kAgilityUpgrade);
    return s;
}

const char* LevelSim::KindName(LevelKind k) {
    switch (k) {
        case LevelKind::Normal: return "normal";
        case LevelKind::Hard: return "hard";
        case LevelKind::Bonus: return "bonus";
        case LevelKind::Animal: return "animal";
        case LevelKind::TimeAttack: return "timeattack";
    }
    return "?";
}

LevelSim::LevelSim() {
    snapshot_heap::GameScope game;
    s_ = std::make_unique<Run>();
}

bool LevelSim::CanKeep() { return snapshot_heap::Active(); }

void LevelSim::Keep(snapshot_heap::Snapshot& into) const { into.Take(); }

void LevelSim::PutBack(const snapshot_heap::Snapshot& from) { from.Restore(); }

LevelSim::~LevelSim() {
    snapshot_heap::GameScope game;
    World::Get().Reset();
}

void LevelSim::Frame() {
    World::Get().Frame(kFrame);
    ++s_->frames_;
}

bool LevelSim::Build(const LevelSpec& spec) {
    snapshot_heap::GameScope game;
    World& w = World::Get();
    w.Reset();
    Random::SetSource(nullptr);
    Random::InitState(kSeed);
    s_->end_ = {};
    s_->perfect_ = false;
    // The reset above dropped every listener of the static events: listen again for this run.
    EndOfRun::OnRunOver.Add([this](RunOutcome o) {
        switch (o) {
            case RunOutcome::perfect:
                s_->end_.perfect = s_->end_.won = true;
                // Every puck left but the holder is turned in, a point and a coin each, from now on.
                if (s_->player_) s_->perfectPucks_ = s_->player_->count() - 1;
                break;
            case RunOutcome::victory: s_->end_.won = true; break;
            case RunOutcome::gameOver:
            case RunOutcome::defeat: s_->end_.lost = true; break;
        }
    });
    s_->pucks_.clear();
    s_->bridges_.clear();
    s_->patterns_.clear();
    s_->movers_.clear();
    s_->hoppers_.clear();
    s_->bonuses_.clear();
    s_->hits_.clear();
    s_->tick_ = nullptr;
    s_->timed_ = s_->hazards_ = false;
    s_->bumpListener_ = Player::OnBumpEnemy.Add([this](int n) { OnBump(n); });
    // The run's points, as the victory screen reads them; those a perfect end adds as it turns the
    // stack in are counted apart, as the whole stack is known when the end begins.
    s_->score_ = s_->perfectPoints_ = s_->perfectPucks_ = 0;
    LevelManager::OnAddingPoint.Add([this](int k) {
        s_->score_ = Int32::Add(s_->score_, k);
        if (s_->player_ && s_->player_->perfectEnd) s_->perfectPoints_ = Int32::Add(s_->perfectPoints_, k);
    });

    // The level's inputs, as Data and the SDK would give them.
    LevelLinks& links = LevelLinks::Get();
    const bool ta = spec.kind == LevelKind::TimeAttack;
    const int level = ta ? 1 : spec.number;
    links.currentLevel = [level] { return level; };
    links.isBonusLevel = [b = spec.kind == LevelKind::Bonus] { return b; };
    links.isZooMap = [] { return false; };
    links.isTimeAttackMode = [ta] { return ta; };
    links.timeAttackLevel = [n = ta ? spec.number : 1] { return n; };
    links.sdkReady = [] { return true; };
    links.showAnimalsFromLevel = [a = spec.kind == LevelKind::Animal] { return a ? kAnimalsFrom : kNoAnimals; };

    bool complete = false;
    w.RegisterScene(0, "Level", [&] {
        content::BuildLevelObjects();
        if (!spec.patterns.empty())
            if (LevelBuilder* b = FindObjectOfType<LevelBuilder>()) {
                b->testMode = true;
                b->piecesTestLevel.clear();
                for (const std::string& file : spec.patterns) b->piecesTestLevel.push_back(ReadPattern(file));
            }
        // Made before the character, like the game's swipe area: it updates first.
        s_->finger_ = w.CreateObject("SimFinger");
        s_->finger_->AddComponent<SimFinger>();
        content::BuildPlayer();
        // The score keeper the character credits its points to.
        auto* score = w.CreateObject("LevelManager")->AddComponent<LevelManager>();
        if (Player* p = FindObjectOfType<Player>()) p->levelManager = score;
    });
    w.LoadSceneNow(0);
    const int listener = LevelBuilder::OnLevelBuilderComplete.Add([&complete] { complete = true; });
    for (int i = 0; i < kBuildFrames && !complete; ++i) Frame();
    LevelBuilder::OnLevelBuilderComplete.Remove(listener);
    s_->player_ = FindObjectOfType<Player>();
    LevelBuilder* builder = FindObjectOfType<LevelBuilder>();
    if (!complete || !s_->player_ || !builder) return false;

    s_->type_ = builder->lvType == LevelBuilder::LevelType::Hard    ? "hard"
            : builder->lvType == LevelBuilder::LevelType::Bonus ? "bonus"
            : builder->lvType == LevelBuilder::LevelType::TA    ? "timeattack"
                                                                : "normal";
    if (builder->isAnimalLevel) s_->type_ += "+animal";
    if (builder->levelRootPatterns)
        for (Transform* t : builder->levelRootPatterns->transform.children()) {
            s_->patterns_.push_back(t->gameObject()->name);
            for (Puck* p : t->gameObject()->GetComponentsInChildren<Puck>(true)) s_->pucks_.emplace_back(p->gameObject());
        }
    // The pieces that move or fire with time; with hazardsOff they are stopped where they stand.
    for (MovingObject3D* m : World::Get().FindObjectsOfType<MovingObject3D>()) {
        if (spec.hazardsOff) m->SetEnabled(false);
        else s_->movers_.emplace_back(m);
    }
    for (MovingEnemy* e : World::Get().FindObjectsOfType<MovingEnemy>()) {
        s_->hazards_ = true;
        if (spec.hazardsOff) e->gameObject()->SetActive(false);
        else s_->hoppers_.emplace_back(e->gameObject());
    }
    for (Enemy_Cannon* c : World::Get().FindObjectsOfType<Enemy_Cannon>()) {
        s_->hazards_ = true;
        if (spec.hazardsOff) c->SetEnabled(false);
    }
    for (Key_InGame* k : World::Get().FindObjectsOfType<Key_InGame>())
        if (k->isMovingKey) s_->hoppers_.emplace_back(k->gameObject());
    for (PuckBonus* b : World::Get().FindObjectsOfType<PuckBonus>()) s_->bonuses_.emplace_back(b);
    s_->tick_ = FindObjectOfType<CannonTick>();
    s_->timed_ = !s_->movers_.empty() || !s_->hoppers_.empty() || (s_->hazards_ && !spec.hazardsOff);
    if (builder->levelRoot)
        for (Transform* t : builder->levelRoot->transform.children()) {
            SceneObject* o = t->gameObject();
            if (!o->GetComponent<SplineBridge>()) continue;
            Transform* holder = o->transform.Find("ObjectHolder");
            Bridge b{o->name, o->transform.position().z, {}};
            if (holder)
                for (Transform* h : holder->children())
                    if (CubeHole* hole = h->gameObject()->GetComponent<CubeHole>()) b.holes.emplace_back(hole);
            s_->bridges_.push_back(std::move(b));
        }
    s_->timer_ = builder->lvType == LevelBuilder::LevelType::TA ? builder->timer_TimeAttack : 0.0f;
    // The game shows its menu for seconds before the first swipe, and by then the swipe the
    // recorder holds from the start has run out; a swipe played at once would find it still held
    // and replayed at the first wall.
    if (const SwipeRecorder* rec = s_->player_->GetComponent<SwipeRecorder>())
        for (int i = 0; i < kBuildFrames && rec->DirectionRecorded() != Direction::Zero; ++i) Frame();
    s_->player_->OnProgressBarreOk();
    // The character runs at the speeds the game's defaults give it, with the coin upgrades the level
    // asks for (held as the game holds them), so that the level's moving pieces meet a played run
    // where the search saw them.
    const Player::Speeds speeds = Player::SpeedsForIndex(AdsManager::kDefaultSpeedPlayer);
    const auto held = [](float f) { return f >= 1 ? std::min(f, Player::kMostUpgradeFactor) : 1.0f; };
    s_->player_->speedPlayer = speeds.player * held(spec.speedUpgrade);
    s_->player_->speedPlayerFinalZone = speeds.finalZone * held(spec.speedUpgrade);
    s_->player_->speedOnBridge = 25 * held(spec.agilityUpgrade);
    s_->readyFrame_ = s_->frames_;
    return true;
}

LevelSim::Outcome LevelSim::Swipe(Direction d) {
    snapshot_heap::GameScope game;
    if (!s_->player_) return Outcome::Lost;
    if (SimFinger* f = s_->finger_ ? s_->finger_->GetComponent<SimFinger>() : nullptr) f->pending = d;
    // A wait lets the level's time run before the character is looked at again.
    int still = 0;
    for (int i = 0; i < (d == Direction::Zero ? kWaitFrames : 0); ++i) {
        Frame();
        if (s_->end_.won) return Outcome::Won;
        if (s_->end_.lost || !s_->player_) return Outcome::Lost;
    }
    for (int i = 0; i < kSwipeFrames; ++i) {
        Frame();
        if (s_->end_.won) {
            s_->perfect_ = s_->end_.perfect || (s_->player_ && s_->player_->madeAPerfect);
            return Outcome::Won;
        }
        if (s_->end_.lost || !s_->player_) return Outcome::Lost;
        still = s_->player_->swipeAllow && !s_->player_->isMovingToTarget ? still + 1 : 0;
        if (still >= kStillFrames) return Outcome::Still;
    }
    // Stuck: input never reopened (a defeat with no screen to show, or a soft lock).
    return Outcome::Lost;
}

LevelSim::FinalLine LevelSim::Line() const {
    snapshot_heap::GameScope game;
    FinalLine line;
    if (!s_->player_) return line;
    line.holesFilled = s_->player_->numberOfPucksInHolesLastLine;
    line.multiplier = s_->player_->multiplicatorVictory;
    line.perfectPucks = s_->perfectPucks_;
    line.score = s_->score_ - s_->perfectPoints_ + s_->perfectPucks_;
    std::vector<const FinalRoom*> along;
    const FinalRoom* last = nullptr;
    for (const FinalRoom* r : World::Get().FindObjectsOfType<FinalRoom>()) {
        if (r->isFinalRoom) last = r;
        else if (!r->holes.empty()) along.push_back(r);  // not the stair entrance, which has no holes
        if (!r->isFinalRoom) line.holes += static_cast<int>(r->holes.size());
        line.rooms += !r->isFinalRoom && r->holes.size() > 1;
    }
    std::sort(along.begin(), along.end(), [](const FinalRoom* a, const FinalRoom* b) {
        return a->transform().position().z < b->transform().position().z;
    });
    // The rooms and blocks stand end to end from their pivots: the last one whose pivot is behind
    // the character holds it.
    const float z = s_->player_->transform().position().z;
    if (!s_->player_->atTheEnd) return line;
    for (size_t i = 0; i < along.size(); ++i)
        if (along[i]->transform().position().z <= z + 0.01f) line.roomReached = static_cast<int>(i) + 1;
    if (last && last->transform().position().z <= z + 0.01f) line.roomReached = -1;
    return line;
}

int LevelSim::FinalLine::Coins() const {
    return TruncToInt32(static_cast<float>(score) * multiplier) / 10 + perfectPucks;
}

LevelSim::Outcome LevelSim::Play(const std::vector<Direction>& swipes) {
    Outcome o = Outcome::Still;
    for (Direction d : swipes) {
        o = Swipe(d);
        if (o != Outcome::Still) break;
    }
    return o;
}

std::string LevelSim::Key() const {
    snapshot_heap::GameScope game;
    std::string k;
    if (!s_->player_) return game.Hand(k);
    const glm::vec3 p = s_->player_->transform().position();
    k = text::Concat(std::lround(p.x), ",", std::lround(p.y * 10), ",", std::lround(p.z), ",", s_->player_->count(), ":");
    uint8_t bits = 0;
    int n = 0;
    for (const Ref<SceneObject>& puck : s_->pucks_) {
        const bool gone = !puck || !puck->activeInHierarchy() || puck->tag != "Puck";
        bits = static_cast<uint8_t>(bits | (gone ? 1 << n : 0));
        if (++n == 8) {
            k.push_back(static_cast<char>(bits));
            bits = 0;
            n = 0;
        }
    }
    if (n) k.push_back(static_cast<char>(bits));
    // The stack and the pucks taken do not tell which holes the pucks went into: a bridge paid in
    // part is a state of its own.
    for (const Bridge& b : s_->bridges_) k += text::Concat("|", b.Paid());
    for (const Ref<PuckBonus>& b : s_->bonuses_) k += text::Concat("b", b && b->gameObject()->activeInHierarchy() ? b->numberOfSwipeLeft : -1);
    if (!s_->timed_) return game.Hand(k);
    // Where what moves with time stands, to half a unit, and the cannons' clock to a quarter second
    // while they fire: a wait that changes none of it leads nowhere new. Moving props far from the
    // character are left out, so that their phase does not multiply the states of the whole level.
    const auto half = [](float v) { return std::lround(v * 2); };
    for (const Ref<MovingObject3D>& m : s_->movers_) {
        if (!m || !m->isActiveAndEnabled()) continue;
        const glm::vec3 q = m->transform().position();
        if (!Near(q)) continue;
        k += text::Concat("m", half(q.x), ",", half(q.y), m->movementPaused ? "p" : "");
    }
    for (const Ref<SceneObject>& h : s_->hoppers_) {
        if (!h || !h->activeInHierarchy()) {
            k += "h-";
            continue;
        }
        const glm::vec3 q = h->transform.position();
        k += text::Concat("h", half(q.x), ",", half(q.y), ",", half(q.z));
    }
    if (s_->tick_ && Firing()) k += text::Concat("t", std::lround(s_->tick_->time * 4));
    for (Enemy_Rocket* r : World::Get().FindObjectsOfType<Enemy_Rocket>()) {
        const glm::vec3 q = r->transform().position();
        k += text::Concat("r", half(q.x), ",", half(q.z));
    }
    return game.Hand(k);
}

bool LevelSim::Near(const glm::vec3& p) const {
    if (!s_->player_) return false;
    const glm::vec3 d = p - s_->player_->transform().position();
    return d.x * d.x + d.z * d.z < kNear * kNear;
}

bool LevelSim::Firing() const {
    snapshot_heap::GameScope game;
    for (Enemy_Cannon* c : World::Get().FindObjectsOfType<Enemy_Cannon>())
        if (c->isShooting) return true;
    return !World::Get().FindObjectsOfType<Enemy_Rocket>().empty();
}

bool LevelSim::WaitMatters() const {
    snapshot_heap::GameScope game;
    if (!s_->timed_) return false;
    for (const Ref<MovingObject3D>& m : s_->movers_)
        if (m && m->isActiveAndEnabled() && Near(m->transform().position())) return true;
    for (const Ref<SceneObject>& h : s_->hoppers_)
        if (h && h->activeInHierarchy() && Near(h->transform.position())) return true;
    return Firing();
}

void LevelSim::OnBump(int pucks) {
    if (!s_->player_) return;
    // The hazard that hit is the nearest rocket or rolling block; its piece is the cannon's for a rocket.
    const glm::vec3 at = s_->player_->transform().position();
    const SceneObject* by = nullptr;
    const char* what = "hazard";
    float best = 1e9f;
    const auto consider = [&](const SceneObject* o, const char* kind) {
        const float d = glm::distance(o->transform.position(), at);
        if (d < best) {
            best = d;
            by = o;
            what = kind;
        }
    };
    for (Enemy_Rocket* r : World::Get().FindObjectsOfType<Enemy_Rocket>()) consider(r->gameObject(), "rocket");
    for (MovingEnemy* e : World::Get().FindObjectsOfType<MovingEnemy>(true)) consider(e->gameObject(), "rolling block");
    std::string piece;
    if (by && std::string_view(what) == "rocket") {
        float nearest = 1e9f;
        for (Enemy_Cannon* c : World::Get().FindObjectsOfType<Enemy_Cannon>()) {
            const float d = glm::distance(c->transform().position(), by->transform.position());
            if (d < nearest) {
                nearest = d;
                by = c->gameObject();
            }
        }
        what = "rocket of the cannon";
    }
    if (by)
        for (const Transform* t = &by->transform; t; t = t->parent())
            if (std::find(s_->patterns_.begin(), s_->patterns_.end(), t->gameObject()->name) != s_->patterns_.end()) piece = t->gameObject()->name;
    const glm::vec3 p = by ? by->transform.position() : at;
    s_->hits_.push_back(text::Concat(what, piece.empty() ? "" : " in ", piece, " at x ", std::lround(p.x), " z ", std::lround(p.z), ", ",
                                 std::lround(playSeconds() * 10) / 10.0f, " s, ", pucks, " pucks"));
}

int LevelSim::Bridge::Paid() const {
    int n = 0;
    for (const Ref<CubeHole>& h : holes) n += h && h->isAlreadyTrigger;
    return n;
}

int LevelSim::bridgesPaid() const {
    snapshot_heap::GameScope game;
    int n = 0;
    for (const Bridge& b : s_->bridges_) {
        if (b.Paid() < static_cast<int>(b.holes.size())) break;
        ++n;
    }
    return n;
}

int LevelSim::bridgeBudget() const {
    snapshot_heap::GameScope game;
    const size_t i = static_cast<size_t>(bridgesPaid());
    if (i >= s_->bridges_.size() || !s_->player_) return 0;
    const int price = static_cast<int>(s_->bridges_[i].holes.size());
    return std::min(price, s_->bridges_[i].Paid() + s_->player_->count() - 1);
}

int LevelSim::gathered() const {
    snapshot_heap::GameScope game;
    int n = 0;
    for (const Ref<SceneObject>& puck : s_->pucks_) n += !puck || !puck->activeInHierarchy() || puck->tag != "Puck";
    return n;
}

std::string LevelSim::UnpaidBridge() const {
    snapshot_heap::GameScope game;
    for (const Bridge& b : s_->bridges_) {
        const int paid = b.Paid();
        if (paid < static_cast<int>(b.holes.size()))
            return game.Hand(text::Concat(b.name, " at z ", std::lround(b.z), ": ", paid, "/", b.holes.size(), " paid"));
    }
    return game.Hand(std::string());
}

std::string LevelSim::Describe() const {
    snapshot_heap::GameScope game;
    std::string s = s_->type_;
    for (const auto& p : s_->patterns_) s += " " + p;
    return game.Hand(s);
}

std::string LevelSim::Where() const {
    snapshot_heap::GameScope game;
    if (!s_->player_) return game.Hand("(no character)");
    const glm::vec3 p = s_->player_->transform().position();
    return game.Hand(text::Concat("(", p.x, ", ", p.y, ", ", p.z, ") count ", s_->player_->count(), s_->player_->onTheSplineBridge ? " bridge" : "",
                        s_->player_->isEndSequence ? " end" : "",
                        s_->player_->nextTileObject ? text::Concat(" next ", s_->player_->nextTileObject->name, " ", s_->player_->nextTileObject->tag, " z ",
                                                               s_->player_->nextTileObject->transform.position().z, " y ", s_->player_->nextTileObject->transform.position().y)
                                                : std::string()));
}

float LevelSim::progress() const {
    snapshot_heap::GameScope game;
    return s_->player_ ? s_->player_->transform().position().z : 0.0f;
}
