/*
 * Reports the operator changes of a period together with the payment totals recorded at each
 * change. BuscaDados fetches the changes with a single search, fills the member records for each
 * one and calls AdicionaRegistro once, or once per payment total when payment fields are chosen.
 * The field methods print from those members, but user names and payment form descriptions are
 * read while the field is being printed. The first negative status ends the run.
 */
#include "vbnucleo/fiscais/QHRelatorioTrocaOperador.h"

#include "vbnucleo/fiscais/TextosRelatorio.h"
#include "vbnucleo/registros/QHDadosFiltroRelTrocaOperador.h"
#include "vbnucleo/registros/QHDadosFormaPagto.h"
#include "vbnucleo/registros/QHDadosUsuario.h"
#include "vbnucleo/registros/QHFiltrosMestre.h"

using namespace textosrelatorio;

uint16_t CQHRelatorioTrocaOperador::TipoCampo(uint16_t codigo) {
    if ((codigo >= 101 && codigo <= 117) || codigo == 201 || codigo == 202) return kTipoValor;
    return kTipoTexto;
}

// Must run before the search loop, which relies on these flags. They are reset first, so a choice
// from an earlier run does not linger.
void CQHRelatorioTrocaOperador::VerificaCamposEscolhidos() {
    m_lerFilial = false;
    m_lerEmissorECF = false;
    m_possuiCampoSubordinado = false;
    for (const uint16_t codigo : CamposEscolhidos()) {
        if (codigo == 101 || codigo == 102) m_lerFilial = true;
        if (codigo >= 103 && codigo <= 106) m_lerEmissorECF = true;
        if (EhCampoSubordinado(codigo)) m_possuiCampoSubordinado = true;
    }
}

long CQHRelatorioTrocaOperador::BuscaDados() {
    m_registrosPorIndice = false;
    VerificaCamposEscolhidos();
    const auto* filtro = Filtro<CQHDadosFiltroRelTrocaOperador>();
    // The braces initialise the whole filter, so members not set below hold no leftover values.
    _REG_QH_FILTRO_TROCA_OPERADORPS busca{};
    busca.PonteiroFilial = filtro->GetPonteiroFilial();
    busca.PonteiroEmissorECF = filtro->GetPonteiroEmissorECF();
    busca.DataInicial = filtro->GetDataInicial();
    busca.DataFinal = filtro->GetDataFinal();
    T_Lista<CQHDadosTrocaOperador> trocas;
    CQHBufferDados* conexao = GetConexoes();
    long status = conexao->BuscaTrocaOperador(busca, &trocas);
    if (status < 0) return status;

    for (int t = 0; t < trocas.GetQuantidade(); ++t) {
        const CQHDadosTrocaOperador& troca = trocas.GetRef(t);
        m_filial.Limpar();
        m_emissorECF.Limpar();
        m_pagamento.Limpar();
        m_linhaSubordinada = false;
        // The fields print from this copy, without its payment list. The loop below walks the list
        // in troca, so clearing the copy for subordinate lines does not lose the payments.
        m_trocaOperador = troca;
        m_trocaOperador.RemoveTodosFormaPagto();
        // The branch number comes from the ECF record, so the ECF is read even when only fields
        // 101 or 102 are chosen, and it has to be read before the branch.
        if (m_lerFilial || m_lerEmissorECF) {
            status = conexao->LeBufferEmissorECF(troca.GetPonteiroECF(), &m_emissorECF, 1);
            if (status < 0) return status;
        }
        if (m_lerFilial) {
            status = conexao->LeBufferFilial(m_emissorECF.GetPonteiroFilial(), &m_filial);
            if (status < 0) return status;
        }
        // A change without payment totals still gets its line through the else branch, with
        // m_pagamento left cleared. With three totals there are three records; with none, or with
        // no payment field chosen, there is one.
        if (m_possuiCampoSubordinado && troca.GetQuantidadeFormaPagto() > 0) {
            for (int i = 0; i < troca.GetQuantidadeFormaPagto(); ++i) {
                // No payment is skipped in this loop, so index 0 always carries the change's own
                // data and i > 0 is enough to spot the later lines. The flag is set back to false
                // at the start of the next change.
                if (m_utilizaLinhaSubordinada && i > 0) {
                    m_filial.Limpar();
                    m_emissorECF.Limpar();
                    m_trocaOperador.Limpar();
                    m_linhaSubordinada = true;
                }
                m_pagamento = troca.GetRefFormaPagto(i);
                if ((status = AdicionaRegistro()) < 0) return status;
            }
        } else if ((status = AdicionaRegistro()) < 0) {
            return status;
        }
    }
    return status;
}

// Reads the user and adds the name in one step. The text is added before the status is returned,
// so the column exists even when the read fails. Any non-negative status becomes 0.
long CQHRelatorioTrocaOperador::NomeUsuario(uint16_t codigo, uint32_t numero) {
    CQHDadosUsuario usuario;
    const long status = GetConexoes()->LeUsuario(numero, &usuario);
    AdicionaString(codigo, status < 0 ? std::string() : usuario.GetNome(), 52);
    return status < 0 ? status : 0;
}

// Most cases print from the members and end in 0. Fields 109 and 110 read a user here, so they can
// return an error after the column has been added.
long CQHRelatorioTrocaOperador::AdicionaCampo(uint16_t codigo, int32_t) {
    const CQHDadosTrocaOperador& t = m_trocaOperador;
    switch (codigo) {
        case 101:
            AdicionaString(codigo, m_filial.GetCodigo(), 6);
            break;
        case 102:
            AdicionaString(codigo, m_filial.GetNomeFantasia(), 40);
            break;
        case 103:
            AdicionaString(codigo, m_emissorECF.GetCodigo(), 26);
            break;
        case 104:
            AdicionaString(codigo, m_emissorECF.GetMarca(), 30);
            break;
        case 105:
            AdicionaString(codigo, m_emissorECF.GetModelo(), 22);
            break;
        case 106:
            AdicionaString(codigo, m_emissorECF.GetNumeroSerial(), 30);
            break;
        case 107:
            AdicionaString(codigo, Data(t.GetDataTroca()), 12);
            break;
        case 108:
            AdicionaString(codigo, Hora(t.GetHoraTroca()), 12);
            break;
        case 109:
            // Two separate reads serve the outgoing and the incoming operator, and no read flag is
            // needed because nothing is loaded in advance.
            return NomeUsuario(codigo, t.GetPonteiroUsuarioAnterior());
        case 110:
            return NomeUsuario(codigo, t.GetPonteiroUsuarioAtual());
        case 111:
            AdicionaString(codigo, Valor(2, t.GetGrandeTotal()), 16);
            break;
        case 112:
            AdicionaString(codigo, Numero(t.GetNumeroCOO()), 8);
            break;
        case 113:
            AdicionaString(codigo, Valor(2, t.GetVendaBrutaAtual()), 16);
            break;
        case 114:
            AdicionaString(codigo, Valor(2, t.GetVendaLiquidaAtual()), 16);
            break;
        case 115:
            AdicionaString(codigo, Valor(2, t.GetSuprimento()), 16);
            break;
        case 116:
            AdicionaString(codigo, Valor(2, t.GetSangria()), 16);
            break;
        case 117:
            AdicionaString(codigo, Valor(2, t.GetTroco()), 16);
            break;
        default:
            return AdicionaVazio(codigo);
    }
    return 0;
}

long CQHRelatorioTrocaOperador::AdicionaCampoSubordinado(uint16_t codigo, int32_t) {
    switch (codigo) {
        case 201: {
            CQHDadosFormaPagto forma;
            // The form is looked up each time this field is printed, as the payment total holds
            // only its number. As in NomeUsuario, the column is added before an error is returned.
            const long status =
                GetConexoes()->LeBufferFormaPagto(m_pagamento.GetPonteiroFormaPagto(), &forma);
            AdicionaString(codigo, status < 0 ? std::string() : forma.GetDescricao(), 200);
            return status < 0 ? status : 0;
        }
        case 202:
            // The amount comes from the payment total itself, so this field needs no read and
            // cannot fail on one.
            AdicionaString(codigo, Valor(2, m_pagamento.GetValor()), 16);
            return 0;
        default:
            return AdicionaVazio(codigo);
    }
}
