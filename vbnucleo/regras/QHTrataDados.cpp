/*
 * Implements the refusals and the shared lookups that concrete rules build on. The refusal helpers
 * put the reason on the connection's error record and return false, so a rule can refuse and leave
 * in one return statement. The suggestions go from the most specific record to the general one and
 * stop at the first nonzero pointer. A failed read ends a lookup with 0 or false; it does not fall
 * through to the next level.
 */
#include "vbnucleo/regras/QHTrataDados.h"

#include <cmath>

#include "vbnucleo/base/QHMensagens.h"
#include "vbnucleo/registros/QHDadosCliente.h"
#include "vbnucleo/registros/QHDadosMestre.h"
#include "vbnucleo/registros/QHDadosMestreFilial.h"

// The routine base finalises and drops an owned connection.
CQHTrataDados::~CQHTrataDados() = default;

bool CQHTrataDados::Aviso(uint32_t mensagem, uint16_t campo) {
    Erro()->SetAviso(mensagem, campo);
    return false;
}

bool CQHTrataDados::Questionamento(uint32_t mensagem, uint16_t campo) {
    Erro()->SetQuestionamento(mensagem, campo);
    return false;
}

bool CQHTrataDados::AvisoTexto(const std::string& texto, uint16_t campo) {
    Erro()->SetAvisoPersonalizado(texto, campo);
    return false;
}

bool CQHTrataDados::ErroRegra(int32_t resultado, uint32_t servidor) {
    Erro()->SetErro(resultado, servidor);
    return false;
}

void CQHTrataDados::FalhaFatal(long status, int32_t numero, const char* fonte, int32_t linha) {
    // The server code is taken from the last-error record, so call this before anything clears or
    // overwrites what the failed read left there.
    ReportaErroFatal(static_cast<uint32_t>(status), numero,
                     static_cast<int32_t>(Erro()->GetCodigoServidor()), fonte, linha, __DATE__);
}

bool CQHTrataDados::ValidarGravacao(CQHDadosRegBase* /*registro*/) {
    return ErroRegra(E_NOTIMPL);
}

bool CQHTrataDados::ValidarDescontos(CQHDadosRegBase* /*registro*/, uint32_t /*usuario*/) {
    return ErroRegra(E_NOTIMPL);
}

uint32_t CQHTrataDados::GetSugestaoTabPreco(uint32_t filial, uint32_t cliente, uint8_t tipo) {
    CQHBufferDados* conexoes = GetConexoes();
    if (cliente != 0) {
        CQHDadosCliente dados;
        // A failed read answers the same 0 as "no table", so the caller has to look at the error
        // record to tell them apart.
        if (conexoes->LeBufferCliente(cliente, &dados) != 0) return 0;
        // A kind other than 'P' or 'S' leaves this at 0, so it passes through every level and ends
        // at the final return 0.
        uint32_t tabela = 0;
        if (tipo == 'P') tabela = dados.GetPonteiroTabPrecoProduto();
        if (tipo == 'S') tabela = dados.GetPonteiroTabPrecoServico();
        if (tabela != 0) return tabela;
    }
    if (filial != 0) {
        CQHDadosMestreFilial mestreFilial;
        if (conexoes->LeBufferMestreFilial(filial, &mestreFilial, 1) != 0) return 0;
        // The branch's pointers count only while this flag is set; with the flag set but a zero
        // pointer, the master's table is still suggested.
        if (mestreFilial.GetUtilizaTabPrecoDiferenciada() != 0) {
            uint32_t tabela = 0;
            if (tipo == 'P') tabela = mestreFilial.GetPonteiroTabPrecoProduto();
            if (tipo == 'S') tabela = mestreFilial.GetPonteiroTabPrecoServico();
            if (tabela != 0) return tabela;
        }
    }
    CQHDadosMestre mestre;
    if (conexoes->LeBufferMestre(&mestre) != 0) return 0;
    if (tipo == 'P') return mestre.GetPonteiroTabPrecoProduto();
    if (tipo == 'S') return mestre.GetPonteiroTabPrecoServico();
    return 0;
}

uint32_t CQHTrataDados::GetSugestaoMensagem(uint32_t filial) {
    CQHBufferDados* conexoes = GetConexoes();
    if (filial != 0) {
        CQHDadosMestreFilial mestreFilial;
        if (conexoes->LeBufferMestreFilial(filial, &mestreFilial, 1) != 0) return 0;
        // No flag is consulted here, unlike for the price tables: a nonzero pointer is enough for
        // the branch to win.
        if (mestreFilial.GetPonteiroMensagemRodape() != 0) return mestreFilial.GetPonteiroMensagemRodape();
    }
    CQHDadosMestre mestre;
    if (conexoes->LeBufferMestre(&mestre) != 0) return 0;
    return mestre.GetPonteiroMensagemRodape();
}

CY CQHTrataDados::GetPrecoUnitarioVenda(uint32_t filial, uint32_t produto, uint32_t tabelaPreco,
                                        CQHDadosTabelaPrecoValor* valor) {
    // On success the price is read back from valor, so it must point to a record even when the
    // caller wants only the price.
    if (GetConexoes()->GetPrecoUnitarioVenda(filial, produto, tabelaPreco, valor) != 0) {
        return CY{};
    }
    return valor->GetVlrUnitarioAplicado();
}

bool CQHTrataDados::ValidarQuantidadeDecimais(CY quantidade, CQHDadosUnidadeMedida unidade) {
    // The step is in ten-thousandths, like CY: 2 places give 10000 / 100 = 100, so 1.25 (12500)
    // passes and 1.255 (12550) leaves 50 and is refused.
    const auto passo =
        static_cast<int64_t>(10000.0 / std::pow(10.0, static_cast<double>(unidade.GetCasasDecimais())));
    // Defined for 0 to 4 places only; a step of 0 would divide by zero.
    if (passo == 0) return true;
    // A negative quantity leaves a negative remainder, which is also nonzero, so the sign does not
    // matter.
    if (quantidade.int64 % passo != 0) return Aviso(604, 0);
    return true;
}

// campo is called on a branch master or on a master, so both types must offer the getter it uses.
// The branch's flag alone picks the record: a branch with its own tables that denies is not
// overruled by the master. Branch 0 is not skipped here; it is read like the others.
template <class Campo>
bool CQHTrataDados::PermissaoTabelas(uint32_t filial, Campo campo) {
    CQHBufferDados* conexoes = GetConexoes();
    CQHDadosMestreFilial mestreFilial;
    if (conexoes->LeBufferMestreFilial(filial, &mestreFilial, 1) != 0) return false;
    if (mestreFilial.GetUtilizaTabPrecoDiferenciada() != 0) return campo(mestreFilial) != 0;
    CQHDadosMestre mestre;
    if (conexoes->LeBufferMestre(&mestre) != 0) return false;
    return campo(mestre) != 0;
}

bool CQHTrataDados::PermiteMultiplasTabelasPreco(uint32_t filial) {
    return PermissaoTabelas(filial, [](const auto& r) { return r.GetPermiteMultiplasTabelasPreco(); });
}

bool CQHTrataDados::PermiteTrocarTabelas(uint32_t filial) {
    return PermissaoTabelas(filial, [](const auto& r) { return r.GetPermiteTrocaTabPreco(); });
}
