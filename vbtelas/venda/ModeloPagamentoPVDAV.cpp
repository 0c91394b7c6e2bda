/*
 * Holds the state of a payment plan dialog in two places: m_documento, a private copy of the
 * document, and m_campos, the values on screen. An edit goes from the fields into the document,
 * through the rules object, and the recomputed amounts come back to the fields. The document and
 * the rules must be set before Abre, which decides between saved plan and defaults and whether the
 * plan can be edited. The chosen condition and payment form are written to the document in
 * Confirma, just before validation.
 */
#include "vbtelas/venda/ModeloPagamentoPVDAV.h"

#include "plataforma/TiposWin.h"
#include "vbnucleo/acesso/QHBufferDados.h"
#include "vbnucleo/base/QHMensagens.h"
#include "vbnucleo/registros/QHDadosCliente.h"
#include "vbnucleo/registros/QHDadosErro.h"
#include "vbnucleo/registros/QHDadosMestre.h"
#include "vbnucleo/registros/QHDadosMestreFilial.h"
#include "vbnucleo/registros/QHDadosUsuarioPermissao.h"
#include "vbnucleo/regras/QHTrataDadosPVDAV.h"
#include "vbtelas/kit/FormatacaoTelas.h"
#include "vbtelas/kit/RotinasTela.h"

namespace {

constexpr const char* kFonte = "QHPagamentoPVDAVDlg";

// Exact, since both operands count the same 1/10000 units: 100.00 less 10.00 is 1000000 - 100000 =
// 900000, or 90.00.
CY Diferenca(CY a, CY b) {
    CY r{};
    r.int64 = a.int64 - b.int64;
    return r;
}

}  // namespace

void ModeloPagamentoPVDAV::SetDadosPVDAV(const CQHDadosPVDAV* documento) {
    // A null pointer leaves the former copy in place.
    if (documento) m_documento = *documento;
}

void ModeloPagamentoPVDAV::Abre() {
    m_campos = Campos{};
    m_parcela = -1;
    m_editavel = true;
    // The number of instalments tells a saved plan from a new one. A new plan stays editable, as
    // status and origin are looked at for saved plans alone.
    if (m_documento.GetQuantidadeParcela() == 0) {
        CarregarDadosIniciais();
        return;
    }
    CarregarDadosGravados();
    const uint8_t s = m_documento.GetSituacao();
    // Status 0 or a set pending bit leaves the plan editable, whatever other bits are set; a
    // nonzero origin locks it in either case.
    if ((s != 0 && (s & CQHDadosPVDAV::kSituacaoPendente) == 0) ||
        m_documento.GetPonteiroQuemGerou() != 0)
        m_editavel = false;
}

void ModeloPagamentoPVDAV::CarregarDadosGravados() {
    m_campos.totalItens =
        Diferenca(m_documento.GetVlrTotalItens(), m_documento.GetVlrTotalDescontoItens());
    m_campos.descontoEspecial = m_documento.GetDescontoEspecialDigitado();
    m_campos.percentual =
        m_documento.GetTipoDescontoDigitado() == CQHDadosPVDAV::kDescontoPercentual;
    m_campos.condicao = m_documento.GetPonteiroCondicaoPagto();
    m_campos.forma = m_documento.GetPonteiroFormaPagto();
    m_campos.desconto = m_documento.GetVlrDescontoCondicaoPgto();
    m_campos.acrescimo = m_documento.GetVlrAcrescimosCondicaoPagto();
    m_campos.totalAPagar = m_documento.GetVlrTotalAPagar();
}

void ModeloPagamentoPVDAV::CarregarDadosIniciais() {
    // The line number is a parameter so that __LINE__ expands at each call and the report points
    // to the read that failed.
    auto fatal = [&](long s, int32_t numero, int linha) {
        ReportaErroFatal(static_cast<uint32_t>(s), numero,
                         static_cast<int32_t>(m_conexoes->GetUltimoErro()->GetCodigoServidor()),
                         kFonte, linha, __DATE__);
    };
    CQHDadosMestre mestre;
    long s = m_conexoes->LeBufferMestre(&mestre);
    if (s < 0) fatal(s, 369543, __LINE__);
    CQHDadosMestreFilial filial;
    s = m_conexoes->LeBufferMestreFilial(m_documento.GetPonteiroFilial(), &filial, 1);
    if (s < 0) fatal(s, 369551, __LINE__);
    // A document without customer takes the branch's or the general
    // defaults; customer 0 is never read.
    CQHDadosCliente cliente;
    if (m_documento.GetPonteiroCliente() != 0) {
        s = m_conexoes->LeBufferCliente(m_documento.GetPonteiroCliente(), &cliente);
        if (s < 0) fatal(s, 386936, __LINE__);
    }
    const bool diferenciado = filial.GetUtilizaPagamentoDiferenciado() != 0;
    // Form and condition fall back separately: a customer with condition 23 and form 0 keeps 23
    // and takes the form from the next level. With differentiated payment the branch's value is
    // used even when it is 0; the general one is not tried after it.
    m_campos.forma = cliente.GetPonteiroFormaPagamento() != 0 ? cliente.GetPonteiroFormaPagamento()
                     : diferenciado                           ? filial.GetPonteiroFormaPagto()
                                                              : mestre.GetPonteiroFormaPagto();
    m_campos.condicao = cliente.GetPonteiroCondicaoPagamento() != 0
                            ? cliente.GetPonteiroCondicaoPagamento()
                        : diferenciado ? filial.GetPonteiroCondicaoPagto()
                                       : mestre.GetPonteiroCondicaoPagto();
    // AtualizaCondicaoPagto at the end reads the condition, the discount and its kind from the
    // fields, so all three must be set before that call.
    m_campos.percentual = false;
    m_campos.descontoEspecial = CY{};
    m_campos.totalItens =
        Diferenca(Diferenca(m_documento.GetVlrTotalItens(), m_documento.GetVlrTotalDescontoItens()),
                  m_documento.GetVlrDescontoEspecial());
    AtualizaCondicaoPagto();
}

void ModeloPagamentoPVDAV::AtualizaCondicaoPagto() {
    // The rules may rebuild the instalment list, so an index into the old one must not survive.
    m_parcela = -1;
    // Discount and kind go into the document first, because the rules get nothing but the
    // condition and the document. Without a rules object the amounts below are simply those the
    // document already had.
    m_documento.SetDescontoEspecialDigitado(m_campos.descontoEspecial);
    m_documento.SetTipoDescontoDigitado(m_campos.percentual ? CQHDadosPVDAV::kDescontoPercentual
                                                            : CQHDadosPVDAV::kDescontoValor);
    if (m_trataDados) m_trataDados->AtualizaCondicaoPagto(m_campos.condicao, &m_documento);
    m_campos.desconto = m_documento.GetVlrDescontoCondicaoPgto();
    m_campos.acrescimo = m_documento.GetVlrAcrescimosCondicaoPagto();
    m_campos.totalAPagar = m_documento.GetVlrTotalAPagar();
}

void ModeloPagamentoPVDAV::MudaCondicao(uint32_t condicao) {
    m_campos.condicao = condicao;
    // The test is on the item total, not on the former condition. With a total of 0 the new
    // condition stays in the fields and reaches the document in Confirma.
    if (m_campos.totalItens.int64 > 0) AtualizaCondicaoPagto();
}

void ModeloPagamentoPVDAV::SaiDescontoEspecial(CY valor) {
    m_campos.descontoEspecial = valor;
    // The document holds the discount of the last computation. Leaving the field unchanged thus
    // does not run the rules again over instalments altered by hand.
    if (valor.int64 != m_documento.GetDescontoEspecialDigitado().int64) AtualizaCondicaoPagto();
}

void ModeloPagamentoPVDAV::ClicaPercentual(bool marcado) {
    m_campos.percentual = marcado;
    const uint8_t tipo =
        marcado ? CQHDadosPVDAV::kDescontoPercentual : CQHDadosPVDAV::kDescontoValor;
    // Compared with the document and not with the field, which already has the new value at this
    // point.
    if (tipo != m_documento.GetTipoDescontoDigitado()) AtualizaCondicaoPagto();
}

void ModeloPagamentoPVDAV::SelecionaParcela(long indice) {
    // An index out of range drops the selection but leaves the instalment fields as they were. The
    // check has to come before GetRefParcela.
    if (indice < 0 || indice >= m_documento.GetQuantidadeParcela()) {
        m_parcela = -1;
        return;
    }
    m_parcela = indice;
    const CQHDadosPVDAVParcela& p = m_documento.GetRefParcela(static_cast<int>(indice));
    m_campos.parcela = GetNomeParcela(static_cast<int>(p.GetNroParcela()));
    m_campos.vencimento = p.GetDataVencimento();
    m_campos.valorParcela = p.GetVlrParcela();
}

bool ModeloPagamentoPVDAV::AlteraParcela() {
    // The range is checked again because GetDadosPVDAV hands out a writable pointer, through which
    // the list can shrink after a row was selected.
    if (m_parcela < 0 || m_parcela >= m_documento.GetQuantidadeParcela() || !m_trataDados)
        return false;
    // The new values go into a copy, which the rules accept or refuse. On refusal the selection
    // and the typed values stay, so the user can correct them; on success both are cleared.
    CQHDadosPVDAVParcela parcela = m_documento.GetParcela(static_cast<int>(m_parcela));
    parcela.SetDataVencimento(m_campos.vencimento);
    parcela.SetVlrParcela(m_campos.valorParcela);
    if (!m_trataDados->AlteraParcela(m_campos.condicao, &m_documento, static_cast<int>(m_parcela),
                                     &parcela)) {
        MostraAvisoUltimoErro();
        return false;
    }
    m_campos.parcela.clear();
    m_campos.vencimento = 0;
    m_campos.valorParcela = CY{};
    m_parcela = -1;
    return true;
}

bool ModeloPagamentoPVDAV::DescontoEspecialHabilitado() {
    if (!m_editavel) return false;
    CQHDadosUsuarioPermissao p;
    // A permission record that can't be read counts as no permission, and no error is shown.
    if (m_conexoes->LeBufferUsuarioPermissao(m_usuario, &p) < 0) return false;
    switch (m_documento.GetTipoPVDAV()) {
        case CQHDadosPVDAV::kTipoPV:
            return p.GetPermissao_ConcederDescontoEspecialPV() != 0;
        case CQHDadosPVDAV::kTipoDAV:
            return p.GetPermissao_ConcederDescontoEspecialDAV() != 0;
        case CQHDadosPVDAV::kTipoDAVOS:
            return p.GetPermissao_ConcederDescontoEspecialDAVOS() != 0;
        default:
            return false;
    }
}

const CQHDadosErro& ModeloPagamentoPVDAV::UltimoErro() const {
    // The rules report on their own connections (the dialog's when shared).
    CQHBufferDados* c =
        m_trataDados && m_trataDados->GetConexoes() ? m_trataDados->GetConexoes() : m_conexoes;
    return *c->GetUltimoErro();
}

void ModeloPagamentoPVDAV::MostraAvisoUltimoErro() {
    MostraMensagem(nullptr, static_cast<int32_t>(UltimoErro().GetCodigoErro()),
                   MB_OK | MB_ICONWARNING);
}

int ModeloPagamentoPVDAV::Confirma(uint32_t condicao, uint32_t forma) {
    // Validation looks at the document, so the choices are stored first, and they stay there when
    // it refuses them.
    m_documento.SetPonteiroCondicaoPagto(condicao);
    m_documento.SetPonteiroFormaPagto(forma);
    // A missing rules object counts as a refusal.
    if (m_trataDados && m_trataDados->ValidarPagamento(&m_documento)) return 0;
    const CQHDadosErro& erro = UltimoErro();
    // A negative result code means that a call failed, as opposed to a plan the rules turned down,
    // so it is reported as fatal.
    if (erro.GetHr() < 0)
        ReportaErroFatal(static_cast<uint32_t>(erro.GetHr()), 369560,
                         static_cast<int32_t>(erro.GetCodigoServidor()), kFonte, __LINE__,
                         __DATE__);
    MostraAvisoUltimoErro();
    // Turns the rules' field number into the control to focus. With condition 0, for example, the
    // rules report field 14 and the caller gets IDC_CONDICAO. Control numbers are nonzero, so 0
    // remains free to mean accepted.
    switch (erro.GetCampoErro()) {
        case 14:
            return IDC_CONDICAO;
        case 15:
            return IDC_VENCIMENTO;
        case 16:
            return IDC_VALOR_PARCELA;
        case 17:
            return IDC_FORMA;
        default:
            return -1;
    }
}
