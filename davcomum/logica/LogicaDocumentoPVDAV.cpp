/*
 * Holds the document rules the pre-sale and DAV programs share: the user's rights, which commands
 * are enabled, what happens after a save, and how a copied document is reset. The rights read by
 * PermissoesPVDAV::De feed HabilitaComandoPVDAV through the state the caller fills.
 * TrataGravacaoPVDAV takes the status and key of a save and updates the working record only when
 * the document was stored.
 */
#include "davcomum/logica/LogicaDocumentoPVDAV.h"

#include "plataforma/TiposWin.h"
#include "vbnucleo/base/QHMensagens.h"
#include "vbnucleo/base/ServidorPerdido.h"
#include "vbnucleo/base/VarMoeda.h"
#include "vbnucleo/servidor/ServidorPVDAV.h"

PermissoesPVDAV PermissoesPVDAV::De(const ProgramaPVDAV& programa,
                                    const CQHDadosUsuarioPermissao& p) {
    PermissoesPVDAV r;
    // The pre-sale branch sets neither recusar nor pdf, so both keep the defaults of
    // PermissoesPVDAV. Any type that is neither pre-sale nor DAV-OS reads the DAV rights.
    if (programa.tipo == CQHDadosPVDAV::kTipoPV) {
        r.consultar = p.GetPermissao_ConsultarPreVenda() != 0;
        r.manter = p.GetPermissao_ManterPreVenda() != 0;
        r.descontoItem = p.GetPermissao_ConcederDescontoItemPV() != 0;
    } else if (programa.tipo == CQHDadosPVDAV::kTipoDAVOS) {
        r.consultar = p.GetPermissao_ConsultarDAVOS() != 0;
        r.manter = p.GetPermissao_ManterDAVOS() != 0;
        r.recusar = p.GetPermissao_RecusarDAVOS() != 0;
        r.descontoItem = p.GetPermissao_ConcederDescontoItemDAVOS() != 0;
        r.pdf = p.GetPermissao_ImpressaoPDFDAVOS() != 0;
    } else {
        r.consultar = p.GetPermissao_ConsultarDAV() != 0;
        r.manter = p.GetPermissao_ManterDAV() != 0;
        r.recusar = p.GetPermissao_RecusarDAV() != 0;
        r.descontoItem = p.GetPermissao_ConcederDescontoItemDAV() != 0;
        r.pdf = p.GetPermissao_ImpressaoPDFDAV() != 0;
    }
    return r;
}

HabilitacaoComando HabilitaComandoPVDAV(const ProgramaPVDAV& programa, int comando,
                                        const EstadoComandosPVDAV& e) {
    const bool aberta = e.empresaAberta;
    const bool temChave = e.chave != 0;
    const auto& c = programa.comandos;
    // A company given on the command line stays fixed for the session, so both opening and closing
    // are disabled.
    if (comando == kComandoAbrirEmpresa) return {!e.empresaDaLinhaComando, false};
    if (comando == kComandoFecharEmpresa) return {!e.empresaDaLinhaComando && aberta, false};
    if (comando == kComandoIncluir) {
        const bool h = aberta && e.permissoes.manter;
        // The second value is true for including without a key and for changing with one, so the
        // two commands never both have it.
        return {h, h && !temChave};
    }
    if (comando == kComandoAlterarConsultar) {
        const bool h = aberta && e.permissoes.manter && temChave;
        return {h, h};
    }
    // A command number of 0 means that the program lacks this command; without the first test, a
    // comando of 0 would match it.
    if (c.recusar != 0 && comando == c.recusar)
        return {aberta && e.permissoes.recusar && e.situacao == kSituacaoPendente, false};
    if (c.imprimirTicket != 0 && comando == c.imprimirTicket) {
        const bool h = aberta && e.usaImpressoraNF && e.ultimaFilial != 0 &&
                       (e.situacao & (kSituacaoFaturado | kSituacaoCancelado)) == 0 && temChave &&
                       e.imprimeCodBarras;
        return {h, false};
    }
    if (c.imprimirPDF != 0 && comando == c.imprimirPDF) {
        // An unset equipamentoEmissorDAV does not block the PDF; once set, it has to be 1.
        const bool h =
            aberta && e.permissoes.pdf &&
            (e.situacao & (kSituacaoImpresso | kSituacaoFaturado | kSituacaoCancelado)) == 0 &&
            (!e.equipamentoEmissorDAV || *e.equipamentoEmissorDAV == 1) && temChave;
        return {h, false};
    }
    if (comando == c.copiar) return {aberta && temChave, false};
    // Commands not named above need just an open company.
    return {aberta, false};
}

// True means that the user has already been warned, so the caller must not report the same failure
// again.
bool AvisaServidorPerdidoPVDAV(long hr) {
    if (!EhServidorPerdido(hr)) return false;
    MostraMensagemTexto(TIPO_MENSAGEM_AVISO, kTextoServidorPerdidoPVDAV);
    return true;
}

long TrataGravacaoPVDAV(long status, uint64_t chaveGravada, CQHDadosPVDAV* atual) {
    // The working record is left untouched on failure. A lost server gets its own return value,
    // since its warning has been shown; other failures go back unchanged.
    if (status < 0) return AvisaServidorPerdidoPVDAV(status) ? kNaoGravadoServidorPerdido : status;
    // Its low bits are an unrelated message, and the key it brings back is 0:
    // taken as saved, the next save would store the edit as a new document.
    if (status == CServidorPVDAV::kDocumentoFechadoNaoGravado) {
        MostraMensagem(kMensagemNaoGravadoFechado, MB_ICONWARNING);
        return status;
    }
    // A positive status is a save with a notice: the low 16 bits hold the message number, so
    // 0x10084 shows message 132. The closed document status must be handled before this line.
    if (status > 0) MostraMensagem(static_cast<int32_t>(status & 0xFFFF), MB_ICONWARNING);
    // With the new key in the record, the next save changes this document instead of creating
    // another.
    atual->SetChaveCompostaPVDAV(chaveGravada);
    return 0;
}

// Clears the identity, dates, fiscal links and origin, so that the copy is saved as a new
// document. Items and amounts are not touched here.
void LimpaCopiaPVDAV(CQHDadosPVDAV* d) {
    d->SetNumeroSequencial(0);
    d->SetChaveCompostaPVDAV(0);
    d->SetChaveAgrupadorPVDAV(0);
    d->SetPonteiroCF(0);
    d->SetPonteiroCNF(0);
    d->SetDataEmissaoCF(0);
    d->SetDataEmissaoCNF(0);
    d->SetDataGravacao(0);
    d->SetHoraGravacao(0);
    d->SetPonteiroQuemGerou(0);
    d->SetMesAnoQuemGerou(0);
    d->SetNumeroCOOCF(0);
    d->SetNumeroCOOCNF(0);
    d->SetModuloQuemGerou(0);
    // A copy of a printed or cancelled document would otherwise stay closed for saving.
    d->SetSituacao(kSituacaoPendente);
}

CY DescontoAcrescimoCondicao(const CQHDadosPVDAV& d) {
    // Negative means a discount: a surcharge of 20000 with discounts of 50000 and 5000 gives
    // -35000.
    return CyDe(d.GetVlrAcrescimosCondicaoPagto().int64 - d.GetVlrDescontoCondicaoPgto().int64 -
                d.GetVlrDescontoEspecial().int64);
}
