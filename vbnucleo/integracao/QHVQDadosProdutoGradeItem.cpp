/*
 * Holds only the grade item's destructor, defaulted outside the header.
 */
#include "vbnucleo/integracao/QHVQDadosProdutoGradeItem.h"

CQHVQDadosProdutoGradeItem::~CQHVQDadosProdutoGradeItem() = default;
