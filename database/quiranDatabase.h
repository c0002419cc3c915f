#pragma once

#include "foundation/QuiranBLL.h"

class TQuiranTools;

// The gateway to the product database; every product fact and every text reaches the program
// through it.
class TQuiranDatabaseAccess : public TQuiranDAL {
public:
    explicit TQuiranDatabaseAccess(TQuiranTools* toolsObject);
    ~TQuiranDatabaseAccess() override;
};
