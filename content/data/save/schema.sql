-- A new player's save, "jd". It has no indexes: the game relies on rows coming back in the order they were stored.

create table userdata (
    userID int not null, userName text default '', passWord text default '', systemUserID text default '',
    nickName text default '', ingotValue int default 0, goldValue int default 0, physicalValue int default 0,
    keyValue int default 0, stageID int default 0, mainTaskID int default 0, vipDay int default 0,
    signDayCount int default 0, webDay int default 0, nowRegistrationDay int default 0,
    registrationDayCount int default 0
);

create table actordata (
    userID int not null, heroID int not null, level int default 1, expValue int default 0,
    addHpValue float default 0, addMpValue float default 0, addPAttackValue float default 0,
    addSAttackValue float default 0, addPDefenseValue float default 0, addSDefenseValue float default 0,
    addHitValue float default 0, addMissValue float default 0, isUnlockVXEq0 int default 0,
    isUnlockVXEq1 int default 0, isUnlockVXEq2 int default 0, isUnlockVXEq3 int default 0, isUnlockVXEq4 int default 0
);

create table actorskilldata (
    userID int not null, heroID int not null, skillID int not null, level int default 0,
    nowProficiencyValue int default 0, isSoaring int default 0
);

-- Ids are never reused, so a write that is still queued cannot reach a newer row.

create table userequipmentdata (
    id integer primary key autoincrement, userID int, eqID int, eqSortID int default 0, eqLevelID int default 0,
    canUseHeroID int default 0, level int default 1, usedHeroID int default -1, holeCount int default 0,
    addHpValue float default 0, addMpValue float default 0, addPAttackValue float default 0,
    addSAttackValue float default 0, addPDefenseValue float default 0, addSDefenseValue float default 0,
    addHitValue float default 0, addMissValue float default 0, addRestoreHpValue float default 0,
    addRestoreMpValue float default 0, nowProficiencyValue int default 0, qualityLevel int default 0
);

create table usergemdata (id integer primary key autoincrement, userID int, gemID int, usedEqDataID int default -1);

create table userpetdata (
    id integer primary key autoincrement, userID int, petID int, level int default 1, expValue int default 0,
    usedHeroID int default -1, isUnlockAutoPickUp int default 0
);

-- The first start fills these two by position, so their columns must stay exactly so.

create table userpropsdata (userID int, propsID int, count int);

create table usertaskdata (userID int, taskType int, taskID int, progressValue int, isReceiveReward int);
