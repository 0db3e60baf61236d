#pragma once
// A text helper that reaches above itself.
#include "stoichiometry/element_table.h"
