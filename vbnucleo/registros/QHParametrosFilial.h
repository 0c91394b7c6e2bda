#pragma once
// The settings in force at a branch: for each override group, the branch's
// values when its flag is set, else the master record's; the cash-withdrawal
// limit; and the readings of the branch's PAF-ECF switches. Borrows both
// records, which must outlive it.

#include <cstdint>
#include <string>

#include "plataforma/TiposWin.h"
#include "vbnucleo/registros/QHDadosMestre.h"
#include "vbnucleo/registros/QHDadosMestreFilial.h"

class CQHParametrosFilial {
public:
    // Values of the three-state PAF-ECF switches.
    static constexpr uint8_t kPafNao = 0;
    static constexpr uint8_t kPafSim = 1;
    static constexpr uint8_t kPafNaoSeAplica = 2;
    // ConfiguracaoPAF_EquipamentoEmissorDAV.
    static constexpr uint8_t kDavNoECF = 0;
    static constexpr uint8_t kDavImpressoraNaoFiscal = 1;

    CQHParametrosFilial(const CQHDadosMestre& mestre, const CQHDadosMestreFilial& filial)
        : m_mestre(mestre), m_filial(filial) {}

    // Price-table group (UtilizaTabPrecoDiferenciada).
    uint32_t GetPonteiroTabPrecoProduto() const;
    uint32_t GetPonteiroTabPrecoServico() const;
    uint8_t GetPermiteTrocaTabPreco() const;
    uint8_t GetPermiteMultiplasTabelasPreco() const;

    // Payment group (UtilizaPagamentoDiferenciado).
    uint32_t GetPonteiroCondicaoPagto() const;
    uint32_t GetPonteiroFormaPagto() const;

    // Discount group (UtilizaDescontoDiferenciado).
    CY GetLimiteDesconto() const;
    uint8_t GetTipoLimiteDesconto() const;
    uint8_t GetPermiteDescontoItemServico() const;

    // Coupon group (CupomFiscalParametrosDiferenciados): the switches that
    // both records have.
    uint8_t GetCupomFiscalConfirmarAbertura() const;
    uint8_t GetCupomFiscalInformarCliente() const;
    uint8_t GetCupomFiscalInformarVendedor() const;
    uint8_t GetCupomFiscalAvisarSaldoNegativo() const;
    uint8_t GetCupomFiscalSolicitarCpfCnpj() const;
    uint8_t GetCupomFiscalExigirNomeCliente() const;
    uint8_t GetCupomFiscalHabilitarDescontoUnitario() const;
    uint8_t GetCupomFiscalVenderAoInformarProdServ() const;
    uint8_t GetCupomFiscalHabilitarFocoQuantidade() const;
    uint8_t GetCupomFiscalHabilitarUsoLocalEstoque() const;
    uint8_t GetCupomFiscalConfirmarFinalizacaoPagto() const;

    // The branch's withdrawal limit when not zero, else the master's; 0 means
    // no check.
    CY GetLimiteParaSangria() const;
    // True when a limit is in force and the cash in the drawer is above it.
    bool SangriaNecessaria(CY valorEmCaixa) const;

    // Readers act on a PAF-ECF switch only when it holds 1.
    static bool PafAtivo(uint8_t valor) { return valor == kPafSim; }
    // True when DAVs go to a non-fiscal printer.
    bool DavEmImpressoraNaoFiscal() const;
    // "ND", "W", "X", "Y" or "Z"; empty for a value the profile does not have.
    static std::string TextoPerfilPaf(uint8_t perfil);

private:
    const CQHDadosMestre& m_mestre;
    const CQHDadosMestreFilial& m_filial;
};
