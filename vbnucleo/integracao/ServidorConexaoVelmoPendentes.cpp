// Operations not built yet: each answers E_NOTIMPL (0x80004001) until its
// area's source takes it over.
#include "vbnucleo/integracao/ServidorConexaoVelmo.h"

long CServidorConexaoVelmo::BuscaSaldoLoteEstoque(const _REG_QH_FILTRO_SALDO_LOTE_ESTOQUEPS&, _REG_QH_LISTA_SALDO_LOTE_ESTOQUEPS*) { return QH_E_NAO_IMPLEMENTADO; }
long CServidorConexaoVelmo::BuscaLoteEstoque(uint32_t, _REG_QH_KEY_LOTE_ESTOQUEPS*, _REG_QH_LOTE_ESTOQUEPS*) { return QH_E_NAO_IMPLEMENTADO; }
