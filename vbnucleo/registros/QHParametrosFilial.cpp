/*
 * Picks the value in force at a branch by choosing, on each call, between two borrowed records. A
 * getter of an override group tests that group's flag in m_filial and returns the same-named value
 * from m_filial or m_mestre. The groups do not influence one another. The cash-withdrawal limit
 * has no flag: there a zero at the branch hands over to the master, and SangriaNecessaria builds
 * on that result. Nothing is cached, so a change to either record shows at the next call.
 */
#include "vbnucleo/registros/QHParametrosFilial.h"

// The flag decides, not the value: with the flag set, a branch pointer of 0 is returned as 0 and
// the master's is not consulted. Any non-zero flag counts as set.
uint32_t CQHParametrosFilial::GetPonteiroTabPrecoProduto() const {
    return m_filial.GetUtilizaTabPrecoDiferenciada() != 0 ? m_filial.GetPonteiroTabPrecoProduto()
                                                          : m_mestre.GetPonteiroTabPrecoProduto();
}

uint32_t CQHParametrosFilial::GetPonteiroTabPrecoServico() const {
    return m_filial.GetUtilizaTabPrecoDiferenciada() != 0 ? m_filial.GetPonteiroTabPrecoServico()
                                                          : m_mestre.GetPonteiroTabPrecoServico();
}

uint8_t CQHParametrosFilial::GetPermiteTrocaTabPreco() const {
    return m_filial.GetUtilizaTabPrecoDiferenciada() != 0 ? m_filial.GetPermiteTrocaTabPreco()
                                                          : m_mestre.GetPermiteTrocaTabPreco();
}

// Tests the same flag as the other price-table getters, so the tables and the permissions to
// change or combine them come from one record.
uint8_t CQHParametrosFilial::GetPermiteMultiplasTabelasPreco() const {
    return m_filial.GetUtilizaTabPrecoDiferenciada() != 0
               ? m_filial.GetPermiteMultiplasTabelasPreco()
               : m_mestre.GetPermiteMultiplasTabelasPreco();
}

// Payment terms have their own flag; a branch with its own price tables can still take these from
// the master.
uint32_t CQHParametrosFilial::GetPonteiroCondicaoPagto() const {
    return m_filial.GetUtilizaPagamentoDiferenciado() != 0 ? m_filial.GetPonteiroCondicaoPagto()
                                                           : m_mestre.GetPonteiroCondicaoPagto();
}

uint32_t CQHParametrosFilial::GetPonteiroFormaPagto() const {
    return m_filial.GetUtilizaPagamentoDiferenciado() != 0 ? m_filial.GetPonteiroFormaPagto()
                                                           : m_mestre.GetPonteiroFormaPagto();
}

// GetTipoLimiteDesconto must test the same flag as this getter, otherwise a limit from one record
// would be paired with the limit type of the other.
CY CQHParametrosFilial::GetLimiteDesconto() const {
    return m_filial.GetUtilizaDescontoDiferenciado() != 0 ? m_filial.GetLimiteDesconto()
                                                          : m_mestre.GetLimiteDesconto();
}

uint8_t CQHParametrosFilial::GetTipoLimiteDesconto() const {
    return m_filial.GetUtilizaDescontoDiferenciado() != 0 ? m_filial.GetTipoLimiteDesconto()
                                                          : m_mestre.GetTipoLimiteDesconto();
}

uint8_t CQHParametrosFilial::GetPermiteDescontoItemServico() const {
    return m_filial.GetUtilizaDescontoDiferenciado() != 0
               ? m_filial.GetPermiteDescontoItemServico()
               : m_mestre.GetPermiteDescontoItemServico();
}

// This getter and the coupon getters below share one flag, so a branch that sets it must fill in
// all these switches: one left at 0 is returned as 0, not inherited.
uint8_t CQHParametrosFilial::GetCupomFiscalConfirmarAbertura() const {
    return m_filial.GetCupomFiscalParametrosDiferenciados() != 0
               ? m_filial.GetCupomFiscalConfirmarAbertura()
               : m_mestre.GetCupomFiscalConfirmarAbertura();
}

uint8_t CQHParametrosFilial::GetCupomFiscalInformarCliente() const {
    return m_filial.GetCupomFiscalParametrosDiferenciados() != 0
               ? m_filial.GetCupomFiscalInformarCliente()
               : m_mestre.GetCupomFiscalInformarCliente();
}

uint8_t CQHParametrosFilial::GetCupomFiscalInformarVendedor() const {
    return m_filial.GetCupomFiscalParametrosDiferenciados() != 0
               ? m_filial.GetCupomFiscalInformarVendedor()
               : m_mestre.GetCupomFiscalInformarVendedor();
}

uint8_t CQHParametrosFilial::GetCupomFiscalAvisarSaldoNegativo() const {
    return m_filial.GetCupomFiscalParametrosDiferenciados() != 0
               ? m_filial.GetCupomFiscalAvisarSaldoNegativo()
               : m_mestre.GetCupomFiscalAvisarSaldoNegativo();
}

uint8_t CQHParametrosFilial::GetCupomFiscalSolicitarCpfCnpj() const {
    return m_filial.GetCupomFiscalParametrosDiferenciados() != 0
               ? m_filial.GetCupomFiscalSolicitarCpfCnpj()
               : m_mestre.GetCupomFiscalSolicitarCpfCnpj();
}

uint8_t CQHParametrosFilial::GetCupomFiscalExigirNomeCliente() const {
    return m_filial.GetCupomFiscalParametrosDiferenciados() != 0
               ? m_filial.GetCupomFiscalExigirNomeCliente()
               : m_mestre.GetCupomFiscalExigirNomeCliente();
}

uint8_t CQHParametrosFilial::GetCupomFiscalHabilitarDescontoUnitario() const {
    return m_filial.GetCupomFiscalParametrosDiferenciados() != 0
               ? m_filial.GetCupomFiscalHabilitarDescontoUnitario()
               : m_mestre.GetCupomFiscalHabilitarDescontoUnitario();
}

uint8_t CQHParametrosFilial::GetCupomFiscalVenderAoInformarProdServ() const {
    return m_filial.GetCupomFiscalParametrosDiferenciados() != 0
               ? m_filial.GetCupomFiscalVenderAoInformarProdServ()
               : m_mestre.GetCupomFiscalVenderAoInformarProdServ();
}

uint8_t CQHParametrosFilial::GetCupomFiscalHabilitarFocoQuantidade() const {
    return m_filial.GetCupomFiscalParametrosDiferenciados() != 0
               ? m_filial.GetCupomFiscalHabilitarFocoQuantidade()
               : m_mestre.GetCupomFiscalHabilitarFocoQuantidade();
}

uint8_t CQHParametrosFilial::GetCupomFiscalHabilitarUsoLocalEstoque() const {
    return m_filial.GetCupomFiscalParametrosDiferenciados() != 0
               ? m_filial.GetCupomFiscalHabilitarUsoLocalEstoque()
               : m_mestre.GetCupomFiscalHabilitarUsoLocalEstoque();
}

uint8_t CQHParametrosFilial::GetCupomFiscalConfirmarFinalizacaoPagto() const {
    return m_filial.GetCupomFiscalParametrosDiferenciados() != 0
               ? m_filial.GetCupomFiscalConfirmarFinalizacaoPagto()
               : m_mestre.GetCupomFiscalConfirmarFinalizacaoPagto();
}

// Zero at the branch means inherit, so a branch cannot turn the check off by itself while the
// master holds a limit.
CY CQHParametrosFilial::GetLimiteParaSangria() const {
    const CY daFilial = m_filial.GetLimiteParaSangria();
    // Compares the raw integer of CY, which counts ten-thousandths: 3000000 stands for 300.0000.
    return daFilial.int64 != 0 ? daFilial : m_mestre.GetLimiteParaSangria();
}

bool CQHParametrosFilial::SangriaNecessaria(CY valorEmCaixa) const {
    const CY limite = GetLimiteParaSangria();
    // Both amounts have the same CY scale, so the raw integers compare directly. The comparison is
    // strict: with a limit of 5000000, cash of 5000000 gives false and 5000001 gives true. Without
    // the zero test, a missing limit would make any positive cash amount ask for a withdrawal.
    return limite.int64 != 0 && valorEmCaixa.int64 > limite.int64;
}

bool CQHParametrosFilial::DavEmImpressoraNaoFiscal() const {
    // Read from the branch alone, with no fallback to the master; any value other than 1 gives
    // false.
    return m_filial.GetConfiguracaoPAF_EquipamentoEmissorDAV() == kDavImpressoraNaoFiscal;
}

std::string CQHParametrosFilial::TextoPerfilPaf(uint8_t perfil) {
    static const char* const kPerfis[] = {"ND", "W", "X", "Y", "Z"};
    // The bound must equal the number of entries in kPerfis. It is tested before indexing, so 4
    // gives "Z" and 5 gives an empty text instead of reading past the array.
    return perfil < 5 ? kPerfis[perfil] : "";
}
