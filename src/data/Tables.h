#pragma once

// The whole data layer, for a source file that uses much of it. Headers should forward-declare instead.

#include "data/ActorBaseDataTable.h"
#include "data/ActorDataTable.h"
#include "data/ActorSkillDataTable.h"
#include "data/BossDataTable.h"
#include "data/DBManager.h"
#include "data/DefaultsKeys.h"
#include "data/DialogueDataTable.h"
#include "data/EnemyDataTable.h"
#include "data/ItemIds.h"
#include "data/RewardTables.h"
#include "data/SqliteUtil.h"
#include "data/StageDataTable.h"
#include "data/UserDataTable.h"
#include "data/UserEquipmentDataTable.h"
#include "data/UserGemDataTable.h"
#include "data/UserPetDataTable.h"
#include "data/UserPropsDataTable.h"
#include "data/UserTaskDataTable.h"
