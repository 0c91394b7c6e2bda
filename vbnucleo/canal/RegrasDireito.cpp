/*
 * Decides whether a session may make a call whose right depends on the records it carries or
 * names. Most rules decode the arguments of their own operation and let a lambda give the verdict.
 * Where a call holds only a key or a number, the helpers first read the stored record through the
 * session's back end, so the right follows the stored kind and not the client's word. Fetches and
 * removals of temporary files instead consult the server's record of which session had each file
 * made.
 */
#include "vbnucleo/canal/RegrasDireito.h"

#include <string>

#include "vbnucleo/canal/ArgumentosCanal.h"
#include "vbnucleo/canal/DespachoCanal.h"
#include "vbnucleo/canal/DireitoPVDAV.h"
#include "vbnucleo/canal/TemporariosSessoes.h"
#include "vbnucleo/registros/QHDadosCupom.h"
#include "vbnucleo/registros/QHDadosExportacao.h"
#include "vbnucleo/registros/QHDadosPVDAV.h"
#include "vbnucleo/registros/QHDadosPVDAVRelacaoCupom.h"

namespace canal::direitos {

namespace {

using P = CQHDadosUsuarioPermissao;

constexpr uint8_t kFaturado = CQHDadosPVDAV::kSituacaoCupomFiscal;
constexpr uint8_t kImpresso = CQHDadosPVDAV::kSituacaoImpresso;
constexpr uint16_t kTomaParaFaturar = 0x400;
// Any other kind, 0 included, is judged by the product rights.
constexpr uint8_t kExportacaoCupons = 1;

// The kind of the stored document with that key; 0 when it cannot be read.
uint8_t TipoGravado(CQHAcessoBase& backEnd, uint64_t chave) {
    if (chave == 0) return 0;
    T_Lista<CQHDadosPVDAV> lista;
    CQHDadosErro erro;
    // A non-zero return is not enough: the error must not be negative, and exactly one record must
    // come back, carrying the key asked for.
    if (backEnd.LePonteirosPVDAV(1, &chave, &lista, 0, &erro) == 0 || erro.GetHr() < 0 ||
        lista.GetQuantidade() != 1 || lista.GetRef(0).GetChaveCompostaPVDAV() != chave)
        return 0;
    return lista.GetRef(0).GetTipoPVDAV();
}

// The till's right to bill a stored document of its kind.
bool FaturaDocumento(Contexto& c, uint64_t chave) {
    // A stored kind outside these three gives no right to bill.
    switch (TipoGravado(c.backEnd, chave)) {
        case CQHDadosPVDAV::kTipoPV:
            return c.Tem(&P::GetPermissao_EmitirPreVenda);
        case CQHDadosPVDAV::kTipoDAV:
        case CQHDadosPVDAV::kTipoDAVOS:
            return c.Tem(&P::GetPermissao_EmitirDAV);
        default:
            return false;
    }
}

bool MantemExportacao(Contexto& c, uint8_t tipo) {
    return tipo == kExportacaoCupons ? c.Tem(&P::GetPermissao_ManterExportacaoCupons)
                                     : c.Tem(&P::GetPermissao_ManterExportacaoProdutos);
}

// The stored export with that number, when it can be read.
bool ExportacaoGravada(CQHAcessoBase& backEnd, uint32_t numero, CQHDadosExportacao* gravada) {
    // On false *gravada is left untouched, so a caller may use it only after true.
    if (numero == 0) return false;
    T_Lista<CQHDadosExportacao> lista;
    CQHDadosErro erro;
    if (backEnd.LePonteirosExportacao(1, &numero, &lista, 0, &erro) == 0 || erro.GetHr() < 0 ||
        lista.GetQuantidade() != 1 || lista.GetRef(0).GetPonteiroExportacao() != numero)
        return false;
    *gravada = lista.GetRef(0);
    return true;
}

// The temporary file a transfer call names, or false when it names another
// kind of folder (or does not decode: *temporario is then false too).
bool Temporario(const Contexto& c, std::string* nome) {
    TipoArquivoServidor tipo{};
    return ArquivoDaTransferencia(c.dados, &tipo, nome) && tipo == TipoArquivoTemporario;
}

// Ownership is looked up by company, name and session number together; without a record of
// temporaries, no file counts as the session's.
bool DaSessao(const Contexto& c, const std::string& nome) {
    return c.temporarios != nullptr && c.temporarios->DaSessao(c.empresa, nome, c.sessao);
}

}  // namespace

bool GravaPVDAV(Contexto& c) { return PermiteGravaPVDAV(c.backEnd, c.usuario, c.dados); }

bool LePVDAV(Contexto& c) {
    return ArgumentosDe<OperacaoAcesso_LePonteirosPVDAV>::Le(
        c.dados, [&](uint32_t quantidade, const uint64_t* chaves, auto*, uint16_t detalhe) {
            if (detalhe != kTomaParaFaturar) return true;
            // The first document the user may not bill refuses the whole call, not just that key.
            // A count of 0 passes, while a null array with a count above 0 is refused.
            for (uint32_t i = 0; i < quantidade; ++i)
                if (chaves == nullptr || !FaturaDocumento(c, chaves[i])) return false;
            return true;
        });
}

bool RelacionaPVDAV(Contexto& c) {
    if (c.supervisor) return true;
    return ArgumentosDe<OperacaoAcesso_RelacionaPVDAVCupom>::Le(
        c.dados, [&](const CQHDadosPVDAVRelacaoCupom* relacao) {
            if (relacao == nullptr) return false;
            const uint8_t bits = relacao->GetFlagAlteracaoSituacao();
            // The flag byte says which situation bits change and the value what they become. Flags
            // 0 change nothing and pass; 0x02 with a non-zero value sets "printed" and passes;
            // 0x02 with value 0 would clear it and is refused, as is 0x0A, which also touches
            // "billed".
            const bool soImpresso =
                bits == 0 || (bits == kImpresso && relacao->GetValorAlteracaoSituacao() != 0);
            return soImpresso && FaturaDocumento(c, relacao->GetChaveCompostaPVDAV());
        });
}

bool AlteraSituacaoPVDAV(Contexto& c) {
    if (c.supervisor) return true;
    return ArgumentosDe<OperacaoAcesso_AlteraSituacaoPVDAV>::Le(
        c.dados, [&](uint64_t chave, uint8_t situacao, uint8_t opcao) {
            // The stored document is read only once the cheap tests pass. Situation 0x08 with
            // option 0 goes on to the billing right; 0x08 with any other option is refused here,
            // since supervisors have already returned.
            return situacao == kFaturado && opcao == 0 && FaturaDocumento(c, chave);
        });
}

bool ImprimeDAV(Contexto& c) {
    return ArgumentosDe<OperacaoAcesso_ImprimeDAV>::Le(c.dados, [&](uint64_t chave, auto*) {
        // The call carries only a key, so the kind that selects the right has to be read from the
        // stored document.
        switch (TipoGravado(c.backEnd, chave)) {
            case CQHDadosPVDAV::kTipoPV:
            case CQHDadosPVDAV::kTipoDAV:
                return c.Tem(&P::GetPermissao_ImpressaoPDFDAV);
            case CQHDadosPVDAV::kTipoDAVOS:
                return c.Tem(&P::GetPermissao_ImpressaoPDFDAVOS);
            default:
                return false;
        }
    });
}

bool GravaExportacao(Contexto& c) {
    return ArgumentosDe<OperacaoAcesso_GravaExportacao>::Le(
        c.dados, [&](uint32_t numero, const CQHDadosExportacao* exportacao, auto*) {
            if (exportacao == nullptr || !MantemExportacao(c, exportacao->GetTipoExportacao()))
                return false;
            // Written over a stored export, it is that export's kind too.
            CQHDadosExportacao gravada;
            // Both kinds must be allowed: a product export sent over a stored coupon export needs
            // ManterExportacaoProdutos for the record sent and ManterExportacaoCupons for the one
            // it replaces.
            return !ExportacaoGravada(c.backEnd, numero, &gravada) ||
                   MantemExportacao(c, gravada.GetTipoExportacao());
        });
}

bool ExcluirExportacao(Contexto& c) {
    return ArgumentosDe<OperacaoAcesso_ExcluirExportacao>::Le(c.dados, [&](uint32_t numero) {
        CQHDadosExportacao gravada;
        // Nothing stored under the number: the server object answers so to
        // a user who deletes exports of some kind.
        if (!ExportacaoGravada(c.backEnd, numero, &gravada))
            return c.Tem(&P::GetPermissao_ExcluirExportacaoCupons) ||
                   c.Tem(&P::GetPermissao_ExcluirExportacaoProdutos);
        return gravada.GetTipoExportacao() == kExportacaoCupons
                   ? c.Tem(&P::GetPermissao_ExcluirExportacaoCupons)
                   : c.Tem(&P::GetPermissao_ExcluirExportacaoProdutos);
    });
}

bool BuscaArquivo(Contexto& c) {
    std::string nome;
    if (!Temporario(c, &nome)) return true;
    return c.supervisor || DaSessao(c, nome);
}

bool RemoveArquivo(Contexto& c) {
    // Tested first, so a supervisor's removal is allowed whatever folder it names; for others the
    // folder and the ownership must both match.
    if (c.supervisor) return true;
    std::string nome;
    return Temporario(c, &nome) && DaSessao(c, nome);
}

bool GravaCupomSemCaixa(Contexto& c) {
    return ArgumentosDe<OperacaoAcesso_GravaCupomFiscal>::Le(
        c.dados, [&](const CQHDadosCupom* cupom) {
            if (cupom == nullptr) return false;
            // The whole origin value is compared, so one that combines either constant with
            // something else falls to the default and is refused.
            switch (cupom->GetTipoOrigem()) {
                case CQHDadosCupom::kOrigemTelaRVM:
                    return c.Tem(&P::GetPermissao_ManterRVM);
                case CQHDadosCupom::kOrigemNFAvulsa:
                    // Being a supervisor does not stand in for the right here: both are required.
                    return c.supervisor && c.Tem(&P::GetPermissao_IntegrarFT);
                default:
                    return false;
            }
        });
}

bool IntegraCupom(Contexto& c) {
    bool estoque = false, financeiro = false;
    if (!ModulosIntegracaoCupom(c.dados, &estoque, &financeiro)) return false;
    const bool es = c.Tem(&P::GetPermissao_IntegrarES);
    const bool fn = c.Tem(&P::GetPermissao_IntegrarFN);
    // Each module asked for needs its own right: a call for stock and finance by a user with only
    // IntegrarES fails on finance. The first term matters when neither module is asked for, as the
    // other two then hold for everyone; one of the rights is still required.
    return (es || fn) && (!estoque || es) && (!financeiro || fn);
}

}  // namespace canal::direitos
