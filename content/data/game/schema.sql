-- The game data, "jbd". The game reads every table in storage order, which is the order of its CSV file.
-- A column that a file leaves out, or a cell left empty, takes its default.

create table actorbasedata (
    heroID int not null unique, expValue int default 0, name text not null, msg text not null,
    hpValue int not null check (hpValue >= 5), mpValue int not null check (mpValue >= 5),
    pAttackValue int not null, sAttackValue int not null, pDefenseValue int not null, sDefenseValue int not null,
    hitValue int not null, missValue int not null, restoreHPValue int default 0, restoreMPValue int default 0,
    attackSpeedValue int not null check (attackSpeedValue > 0), moveSpeedValue int not null check (moveSpeedValue > 0),
    critPercentValue float default 0, dizzinessPercentValue float default 0, poisoningPercentValue float default 0,
    frozenPercentValue float default 0, weakPercentValue float default 0, rallyPercentValue float default 0
);

create table skilldata (
    heroID int not null check (heroID in (0, 1)), skillID int not null check (skillID between 0 and 5),
    name text not null, msg text not null check (msg glob '*%d*' and length(cast(msg as blob)) < 196),
    fileName text default '', isActiveSkills int not null, baseLevel int default 1, coolTime int not null,
    useMPValue int not null, upgradeGoldValue int not null,
    needProficiencyValue int not null check (needProficiencyValue > 0), hurtValue int default 0,
    needHeroLevel int not null, width int not null, height int not null, moveType int not null,
    isCheckLineIntersect int not null, talentID int default 0,
    unique (heroID, skillID),
    check (isActiveSkills = (skillID not in (0, 2))),
    check (not isActiveSkills or (coolTime >= 1 and fileName != '' and width > 0 and height > 0))
);

create table equipmentbasedata (
    eqID int not null unique, eqSortID int not null, eqLevelID int not null, name text not null, msg text not null,
    canUseHeroID int not null check (canUseHeroID in (0, 1)), level int default 1, needLevel int not null,
    needProficiencyValue int default 0, hpValue float default 0, mpValue float default 0,
    pAttackValue float default 0, sAttackValue float default 0, pDefenseValue float default 0,
    sDefenseValue float default 0, hitValue float default 0, missValue float default 0,
    restoreHPValue float default 0, restoreMPValue float default 0,
    payType int default 2, payValue int not null check (payValue > 0), sellValue int not null, imgPath text not null,
    check ((eqSortID between 0 and 4 and eqLevelID between 0 and 5) or (eqSortID = 100 and eqLevelID in (0, 1))),
    check (eqSortID = 100 or eqID = 1000 * (canUseHeroID + 1) + 100 * eqSortID + eqLevelID),
    check (eqLevelID != 5 or needProficiencyValue >= 3)
);

create table gembasedata (
    gemID int not null unique, name text not null, msg text not null,
    specialResistanceType int not null check (specialResistanceType between 0 and 4),
    specialResistanceMsg text not null, specialResistancePercent float not null,
    payType int default 1, payValue int not null, imgPath text not null, sellValue int not null
);

create table petbasedata (
    petID int not null unique, name text not null, msg text not null, talentMsg text not null,
    talentValueMsg text not null, initDir int default 1, armatureName text not null,
    attackType int default 0, hurtType int default 0, level int default 1, hpValue int default 100,
    mpValue int default 100, pAttackValue int default 10, sAttackValue int default 10, pDefenseValue int default 10,
    sDefenseValue int default 10, hitValue int default 0, missValue int default 0, restoreHPValue int default 0,
    restoreMPValue int default 0, attackSpeedValue int default 100, moveSpeedValue int default 420,
    moveCheckDis int default 200, critPercentValue float default 0, dizzinessPercentValue float default 0,
    poisoningPercentValue float default 0, frozenPercentValue float default 0, weakPercentValue float default 0,
    rallyPercentValue float default 0, width int not null, height int not null, hurtID int default 16,
    attackSoundName text default '', sellValue int not null
);

create table enemydata (
    id int not null unique check (id between 0 and 14 or id between 100 and 104),
    name text not null, msg text not null, initDir int default 1, armatureType int not null,
    armatureName text not null, attackType int not null check (attackType between 0 and 2), hurtType int not null,
    specialEffectsType int not null check (specialEffectsType in (0, 1)), specialEffectsProbability int not null,
    level int not null, hpValue int not null, mpValue int default 100, pAttackValue int not null,
    sAttackValue int not null, pDefenseValue int not null, sDefenseValue int not null, hitValue int not null,
    missValue int not null, restoreHPValue int default 0, restoreMPValue int default 0,
    attackSpeedValue int not null check (attackSpeedValue >= 1000), moveSpeedValue int not null,
    moveCheckDis int not null, dropExpValue int not null, dropGoldValue int default 0,
    width int not null, height int not null,
    hurtID int not null check (hurtID in (3, 10, 15, 16, 21, 27, 28, 29, 30, 31)), attackSoundName text not null,
    check (armatureType = (id >= 100)),
    check (armatureType = 0 or armatureName in ('moGu', 'muTou', 'shiTou'))
);

create table bossdata (
    id int not null unique check (id between 0 and 5), name text not null, msg text not null,
    armatureName text not null, level int not null, attackType int default 0, hurtType int not null,
    specialEffectsType int default 0, specialEffectsProbability int default 0, hpValue int not null,
    mpValue int default 100, pAttackValue int not null, sAttackValue int not null, pDefenseValue int not null,
    sDefenseValue int not null, hitValue int not null, missValue int not null, restoreHPValue int default 0,
    restoreMPValue int default 0, moveSpeedValue int not null, dropExpValue int not null,
    dropGoldValue int default 0, width int not null, height int not null
);

create table stagedata (
    stageID int not null unique, title text not null, msg text not null, mapCount int not null,
    mainEnemyID int not null, dropHpValue int not null, dropMpValue int not null,
    enemyID_0 int not null, enemyLevel_0 int not null, enemyCount_0 int not null check (enemyCount_0 > 0),
    enemyID_1 int default -1, enemyLevel_1 int default 0, enemyCount_1 int default 0,
    enemyID_2 int default -1, enemyLevel_2 int default 0, enemyCount_2 int default 0,
    bossID int default -1, bossLevel int default 0, dropGemID text default '', dropPropsID text default '',
    check (max(enemyID_0, enemyID_1, enemyID_2) < 100),
    check ((bossLevel > 0) = (stageID % 10 = 9)),
    check (bossLevel = 0 or (bossID = stageID / 10 and mainEnemyID = bossID))
);

create table dialoguedata (
    stageID int not null, sceneID int default 0, eventID int not null, actorID int not null,
    phizID int default 0, dir int default 0, actorName text default '', msg text not null
);

create table propsbasedata (
    propsID int not null unique, propsSortID int not null, propsSerialID int not null,
    name text not null, msg text not null, payType int not null, payValue float not null,
    getCount int not null, imgPath text not null,
    check (propsID = 100 * propsSortID + propsSerialID),
    check (propsSortID not between 1 and 5 or (payType in (1, 2) and payValue > 0))
);

create table taskdata (
    taskType int not null check (taskType between 0 and 2), taskID int not null check (taskID between 0 and 39),
    name text not null, msg text not null, targetMsg text not null, rewardIngotValue int default 0,
    rewardGoldValue int default 0, rewardExpValue int default 0, rewardEqID text default '-1',
    rewardGemID text default '-1', rewardPropsID text default '-1',
    needProgressValue int not null check (needProgressValue >= 1), stageID int not null,
    unique (taskType, taskID)
);

create table signdata (
    id int not null, msg text not null, rewardIngotValue int default 0, rewardGoldValue int default 0,
    rewardEqID text default '-1', rewardPetID int default -1, rewardPropsID text default '-1'
);

create table timerewarddata (
    id int not null, msg text not null, rewardIngotValue int default 0, rewardGoldValue int default 0,
    rewardPropsID text default '-1'
);

create table levelrewarddata (
    id int not null, msg text not null, rewardIngotValue int default 0, rewardGoldValue int default 0,
    rewardPropsID text default '-1'
);

-- The game loads the last three tables, but no screen uses their rows.

create table rechargegifdata (giftID int, giftType int, sortID int, id int, level int, count int, msg text);

create table chestdata (id int, type int, goodsSortID int, goodsID int, count int, level int, probabilityValue int);

create table gameendlotterydata (
    lotterySortID int, lotteryID int, goodsSortID int, itemSortID int, itemID int, name text, level int,
    count int, isBest int
);
