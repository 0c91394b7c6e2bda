// Operations not built yet: each answers E_NOTIMPL (0x80004001) until its
// area's source takes it over.
#include "vbnucleo/integracao/ServidorConexaoVelmo.h"

long CServidorConexaoVelmo::BuscaSaldoEstoque(const _REG_QH_FILTRO_SALDO_ESTOQUEPS&, _REG_QH_LISTA_SALDO_ESTOQUEPS*) { return QH_E_NAO_IMPLEMENTADO; }
long CServidorConexaoVelmo::BuscaSaldoLoteEstoque(const _REG_QH_FILTRO_SALDO_LOTE_ESTOQUEPS&, _REG_QH_LISTA_SALDO_LOTE_ESTOQUEPS*) { return QH_E_NAO_IMPLEMENTADO; }
long CServidorConexaoVelmo::BuscaLoteEstoque(uint32_t, _REG_QH_KEY_LOTE_ESTOQUEPS*, _REG_QH_LOTE_ESTOQUEPS*) { return QH_E_NAO_IMPLEMENTADO; }
long CServidorConexaoVelmo::MovimentaSaldoEstoque(uint32_t, _REG_QH_MOVIMENTACAO_ESTOQUEPS*, uint32_t) { return QH_E_NAO_IMPLEMENTADO; }
long CServidorConexaoVelmo::AtualizaSaldoEstoque(const _REG_QH_ATUALIZACAO_INICIAL_ESTOQUEPS&) { return QH_E_NAO_IMPLEMENTADO; }
long CServidorConexaoVelmo::LeCtrlEstoque(uint32_t, _REG_QH_CTRL_ESTOQUEPS*) { return QH_E_NAO_IMPLEMENTADO; }
long CServidorConexaoVelmo::BuscaSaldoEstoquePeriodo(uint32_t, uint32_t, _REG_QH_LISTA_INVENTARIOPS*) { return QH_E_NAO_IMPLEMENTADO; }
