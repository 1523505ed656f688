#pragma once

#include "actors/motions/UniqueMotions.h"
#include "outgame/farm/FarmMotionArea.h"
#include "outgame/farm/field/FarmMotionObjects.h"

namespace Velk {

class BezierPath;
class FarmUserMountMonsterParam;

/// An owned character or mount monster idling at its spot; a character greets the player who walks up.
class FarmIdleArea : public FarmMotionArea {
public:
    FarmIdleArea(Ptr<UserCharacterModel> model, Handle<Transform> node);
    FarmIdleArea(Ptr<FarmUserMountMonsterParam> model, Handle<Transform> node);

    const Handle<Transform>& Node() const { return m_Node; }
    void SetNode(Handle<Transform> node) { m_Node = std::move(node); }
    bool IsHuman() const { return static_cast<bool>(m_UserCharacter); }
    /// The character's level-up motion, once, while the area is active and the character stands in its loop.
    virtual void PlayLevelUpMotion();

    void StartRoutine() override;
    void Activate() override;
    void Deactivate() override;
    void Release() override;
    std::vector<std::pair<std::string, Handle<FarmCharacterController>>> GetMonsterCharacter() const override;

protected:
    Routine Setup() override;

private:
    Ptr<UserCharacterModel> m_UserCharacter;
    Ptr<FarmUserMountMonsterParam> m_FarmMoumon;
    Ptr<AnimationClip> m_LevelUpMotionClip;
    Handle<Transform> m_Node;
    Ptr<FarmMotionCharacter> m_Character = Make<FarmMotionCharacter>();
    Handle<HumanUniqueMotionController> m_MotionController;
};

/// Two members playing one looped motion together at a spot, held in place while active.
class FarmPairArea : public FarmMotionArea {
public:
    explicit FarmPairArea(Handle<Transform> node);

    void StartRoutine() override;
    void Activate() override;
    void Deactivate() override;
    void Release() override;
    void OnLoop() override;
    void OnAnimationForward(float deltaTime) override;

protected:
    Placement PlacementOf() const;

    Handle<Transform> m_Node;
    Ptr<FarmMotionCharacter> m_Character1 = Make<FarmMotionCharacter>();
    Ptr<FarmMotionCharacter> m_Character2 = Make<FarmMotionCharacter>();
    RoutineHandle m_Routine;
};

/// Two mount monsters playing together, the one of the smaller mount type first.
class FarmPlayingArea final : public FarmPairArea {
public:
    static constexpr const char* AnimationPrefix = "playing";

    FarmPlayingArea(Ptr<FarmUserMountMonsterParam> first, Ptr<FarmUserMountMonsterParam> second,
                    Handle<Transform> node);
    /// "mm_T1_T2" and "mm_T2_T1", or "mm_T_T_01" and "_02" for one type.
    static std::string CreateAnimationName(MountType type1, MountType type2, bool isFirst);

    std::vector<std::pair<std::string, Handle<FarmCharacterController>>> GetMonsterCharacter() const override;

protected:
    Routine Setup() override;

private:
    Ptr<FarmUserMountMonsterParam> m_FirstCharacter;
    Ptr<FarmUserMountMonsterParam> m_SecondCharacter;
};

/// Two members talking: mount monsters first, then characters, in record order.
class FarmTalkingArea final : public FarmPairArea {
public:
    static constexpr const char* AnimationPrefix = "talking";

    struct CharacterInfo {
        Ptr<FarmUserMountMonsterParam> moumon;
        Ptr<UserCharacterModel> character;

        MountType GetMountType() const;
    };

    /// Throws with fewer than two members.
    FarmTalkingArea(const std::vector<Ptr<FarmUserMountMonsterParam>>& moumons,
                    const std::vector<Ptr<UserCharacterModel>>& characters, Handle<Transform> node);
    static std::string CreateAnimationName1(MountType type1, MountType type2);
    static std::string CreateAnimationName2(MountType type1, MountType type2);
    /// A monster with its talking clip, or a character with its common talk clip.
    Ptr<FarmMotionCharacter::SetupFuture> Load(const Ptr<FarmMotionCharacter>& character, const CharacterInfo& info,
                                               const std::string& animationName);

    const CharacterInfo& FirstInfo() const { return m_FirstCharacter; }
    const CharacterInfo& SecondInfo() const { return m_SecondCharacter; }
    std::vector<std::pair<std::string, Handle<FarmCharacterController>>> GetMonsterCharacter() const override;

protected:
    Routine Setup() override;

private:
    CharacterInfo m_FirstCharacter;
    CharacterInfo m_SecondCharacter;
};

/// A character riding its mount monster along the home's path, in runs and rests.
class FarmRideArea final : public FarmMotionArea {
public:
    static constexpr const char* CurveAssetName = "MovePath01";

    struct WalkAroundParameter {
        float WaitTimeMin = 0;
        float WaitTimeMax = 0;
        float MoveTimeMin = 0;
        float MoveTimeMax = 0;
        float WalkRate = 0;
        float InitialWaitTimeMax = 0;
    };

    FarmRideArea(Ptr<UserCharacterModel> chara, Ptr<UserMountMonsterModel> moumon, Handle<Transform> node,
                 WalkAroundParameter param);
    /// Makes the rider a player unit that nothing pushes, and shows it.
    static void InitCharacter(const Handle<Character>& character);

    void StartRoutine() override;
    void StopRoutine();
    void Activate() override;
    void Deactivate() override;
    void Release() override;
    const Ptr<FarmMotionCharacter>& Rider() const { return m_Character1; }
    bool IsWalking() const { return m_Routine.IsRunning(); }

protected:
    Routine Setup() override;

private:
    Ptr<UserCharacterModel> m_Chara;
    Ptr<UserMountMonsterModel> m_Moumon;
    Handle<Transform> m_Node;
    Ptr<BezierPath> m_BezierPath;
    WalkAroundParameter m_Param;
    Ptr<FarmMotionCharacter> m_Character1 = Make<FarmMotionCharacter>();
    RoutineHandle m_Routine;
};

/// Two members and a prop that plays between them: the prop's clip, events and showing follow the pair's.
class FarmPairObjectArea : public FarmMotionArea {
public:
    explicit FarmPairObjectArea(Handle<Transform> node);

    void StartRoutine() override;
    void Activate() override;
    void Deactivate() override;
    void Release() override;
    void OnLoop() override;
    void OnAnimationForward(float deltaTime) override;

protected:
    /// The prop's turn about the node; none by default.
    virtual Quaternion ObjectRotation() const { return Quaternion::Identity(); }
    Placement PlacementOf() const;

    Handle<Transform> m_Node;
    Ptr<FarmMotionCharacter> m_Character1 = Make<FarmMotionCharacter>();
    Ptr<FarmMotionCharacter> m_Character2 = Make<FarmMotionCharacter>();
    Ptr<FarmMotionObject> m_Object = Make<FarmMotionObject>();
    RoutineHandle m_Routine;
};

/// Two mount monsters tossing a ball.
class FarmBallTossArea final : public FarmPairObjectArea {
public:
    static constexpr const char* AnimationPrefix = "balltoss";
    static constexpr const char* ObjectPrefabName = "ball";

    FarmBallTossArea(Ptr<FarmUserMountMonsterParam> first, Ptr<FarmUserMountMonsterParam> second,
                     Handle<Transform> node);
    /// The ball's clip is made for the smaller type throwing first: with the greater type first, the roles swap.
    bool ShouldRotateObjectAnimation() const;
    std::string MonsterAnimationName(MountType type, bool isFirst) const;
    std::string ObjectAnimationName() const;

    std::vector<std::pair<std::string, Handle<FarmCharacterController>>> GetMonsterCharacter() const override;
    const Ptr<FarmMotionObject>& Ball() const { return m_Object; }

protected:
    Routine Setup() override;
    Quaternion ObjectRotation() const override;

private:
    Ptr<FarmUserMountMonsterParam> m_FirstCharacter;
    Ptr<FarmUserMountMonsterParam> m_SecondCharacter;
};

/// A character throwing a frisbee for a mount monster.
class FarmFrisbeeArea final : public FarmPairObjectArea {
public:
    static constexpr const char* AnimationPrefix = "frisbee";
    static constexpr const char* ObjectPrefabName = "frisbee";

    FarmFrisbeeArea(Ptr<UserCharacterModel> first, Ptr<FarmUserMountMonsterParam> second, Handle<Transform> node);
    /// The thrower's, the catcher's and the frisbee's clip names.
    std::string CharacterAnimationName() const;
    std::string MonsterAnimationName() const;
    std::string ObjectAnimationName() const;

    std::vector<std::pair<std::string, Handle<FarmCharacterController>>> GetMonsterCharacter() const override;

protected:
    Routine Setup() override;

private:
    Ptr<UserCharacterModel> m_FirstCharacter;
    Ptr<FarmUserMountMonsterParam> m_SecondCharacter;
};

/// A mount monster being groomed. Its clip's timed events are not advanced, so they never fire.
class FarmGroomingArea final : public FarmMotionArea {
public:
    static constexpr const char* AnimationPrefix = "grooming";

    FarmGroomingArea(Ptr<FarmUserMountMonsterParam> first, Handle<Transform> node);

    void StartRoutine() override;
    void Activate() override;
    void Deactivate() override;
    void Release() override;
    std::vector<std::pair<std::string, Handle<FarmCharacterController>>> GetMonsterCharacter() const override;

protected:
    Routine Setup() override;

private:
    Ptr<FarmUserMountMonsterParam> m_FirstMonster;
    Handle<Transform> m_Node;
    Ptr<FarmMotionCharacter> m_Character1 = Make<FarmMotionCharacter>();
};

} // namespace Velk
