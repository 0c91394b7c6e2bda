/*
 * Supplies default answers for the engine's outside steps, with two pieces of kept state. The
 * automatic update is a single function shared by the whole program, while the scale belongs to
 * each object. LeMedidaBalanca goes through GetAcessoBalanca, which opens the scale if needed, and
 * LiberaBalanca drops it so that the next reading opens a new one.
 */
#include "vbtelas/venda/QHEtapasEmissaoPadrao.h"

#include <utility>

#include "vbtelas/impressora/QHAcessoBalanca.h"
#include "vbtelas/venda/QHControleEmissaoCupomFiscal.h"

namespace {

// A local static exists from the first call, whatever order other static objects are initialised
// in.
CQHEtapasEmissaoPadrao::AtualizacaoAutomatica& AtualizacaoInstalada() {
    static CQHEtapasEmissaoPadrao::AtualizacaoAutomatica atualizacao;
    return atualizacao;
}

}  // namespace

void CQHEtapasEmissaoPadrao::DefineAtualizacaoAutomatica(AtualizacaoAutomatica atualizacao) {
    AtualizacaoInstalada() = std::move(atualizacao);
}

const CQHEtapasEmissaoPadrao::AtualizacaoAutomatica& CQHEtapasEmissaoPadrao::GetAtualizacaoAutomatica() {
    return AtualizacaoInstalada();
}

bool CQHEtapasEmissaoPadrao::VerificarAtualizacaoAutomaticaBaseLocal(
    CQHControleEmissaoCupomFiscal& motor) {
    const AtualizacaoAutomatica& atualizacao = AtualizacaoInstalada();
    return atualizacao ? atualizacao(motor) : true;
}

CQHEtapasEmissaoPadrao::CQHEtapasEmissaoPadrao() = default;
// Defined here because the unique_ptr needs the full CQHAcessoBalanca type to delete it; the
// header only declares its name.
CQHEtapasEmissaoPadrao::~CQHEtapasEmissaoPadrao() = default;

bool CQHEtapasEmissaoPadrao::CancelarTransacoesTEF(CQHControleEmissaoCupomFiscal& motor) {
    // Without card payments there is nothing to undo with the card manager.
    return !motor.GetDadosCupomFiscal()->ExistePagamentoTef();
}

CQHAcessoBalanca* CQHEtapasEmissaoPadrao::GetAcessoBalanca(CQHControleEmissaoCupomFiscal& motor) {
    if (m_balanca) return m_balanca.get();
    auto balanca = std::make_unique<CQHAcessoBalanca>();
    balanca->SetConexoes(motor.GetConexoes());
    // The scale is stored only after both steps succeed, so a failed opening leaves m_balanca null
    // and the next call tries again.
    if (balanca->Inicializa(motor.GetEmpresa(), motor.GetUsuario(), motor.GetNumeroSessao()) < 0 ||
        !balanca->InicializaAcesso()) {
        return nullptr;
    }
    m_balanca = std::move(balanca);
    return m_balanca.get();
}

bool CQHEtapasEmissaoPadrao::LeMedidaBalanca(CQHControleEmissaoCupomFiscal& motor, uint32_t produto,
                                             CY& medida) {
    CQHAcessoBalanca* balanca = GetAcessoBalanca(motor);
    if (!balanca) return false;
    const CQHDadosEmissorECF* emissor = motor.GetDadosEmissorECF();
    // With no ECF record the branch is passed as 0.
    return balanca->GetMedida(medida, emissor ? emissor->GetPonteiroFilial() : 0, produto,
                              motor.GetDadosCupomFiscal()->GetPonteiroTabelaPrecoProduto());
}

void CQHEtapasEmissaoPadrao::LiberaBalanca() { m_balanca.reset(); }
