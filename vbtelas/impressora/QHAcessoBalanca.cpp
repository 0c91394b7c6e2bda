/*
 * Opens the scale and turns its readings into quantities for a sale. InicializaAcesso replaces the
 * connection held in m_balanca, and GetMedida reads through it, consulting the price table only
 * when the scale returns an amount. Scale failures pass through SetErroBalanca, which copies the
 * scale's code to the shared last error record.
 */
#include "vbtelas/impressora/QHAcessoBalanca.h"

#include "vbnucleo/registros/QHDadosErro.h"
#include "vbnucleo/registros/QHDadosTabelaPrecoValor.h"
#include "vbtelas/kit/FormatacaoTelas.h"

// Called at this level because the base destructor could no longer reach this class's OnFinaliza.
CQHAcessoBalanca::~CQHAcessoBalanca() { Finaliza(); }

long CQHAcessoBalanca::OnFinaliza() {
    m_balanca.reset();
    return CQHBaseParaRotinas::OnFinaliza();
}

bool CQHAcessoBalanca::SetErroBalanca() {
    // The code only: the record is not cleared first.
    GetConexoes()->GetUltimoErro()->SetCodigoErro(m_balanca->GetCodigoUltimoErro());
    return false;
}

bool CQHAcessoBalanca::InicializaAcesso() {
    if (m_balanca) {
        // If the release is refused, the old connection is kept and no new one is created.
        if (!m_balanca->LiberaBalanca()) return SetErroBalanca();
        m_balanca.reset();
    }
    // A scale that fails to open stays, released by the next call or the end.
    m_balanca = DriverBalanca::CriaConexao();
    if (!m_balanca->InstanciaBalanca()) return SetErroBalanca();
    return true;
}

bool CQHAcessoBalanca::GetMedida(CY& quantidade, unsigned long filial, unsigned long produto,
                                 unsigned long tabelaPreco) {
    if (!m_balanca) m_balanca = DriverBalanca::CriaConexao();
    REG_VBPESAGEM_LEITURA leitura{};
    if (!m_balanca->FazLeitura(&leitura)) return SetErroBalanca();
    // Any other type counts as a weight and is returned without a price lookup.
    if (leitura.Tipo != CQHConexaoBalanca::eLeituraValor) {
        quantidade = leitura.Valor;
        return true;
    }
    CQHDadosTabelaPrecoValor preco;
    if (GetConexoes()->GetPrecoUnitarioVenda(static_cast<uint32_t>(filial),
                                             static_cast<uint32_t>(produto),
                                             static_cast<uint32_t>(tabelaPreco), &preco) < 0) {
        return false;
    }
    // A zero price has to be caught before the division below.
    if (preco.GetVlrUnitarioAplicado().int64 == 0) {
        GetConexoes()->GetUltimoErro()->SetCodigoErro(kErroPrecoZero);
        return false;
    }
    // An amount of 10.0000 at a unit price of 4.0000 gives 2.5000. The caller's quantity is
    // written only on success.
    quantidade = DivideValor(leitura.Valor, preco.GetVlrUnitarioAplicado());
    return true;
}
