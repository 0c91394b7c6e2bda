/*
 * Has the printer's driver produce a fiscal file and puts the result in the output folder under
 * the path object's name. The generating methods all go through Gera, which checks the printer,
 * picks the driver call and the destination, removes leftovers and then takes one of three paths.
 * Binaries are copied, unsigned text is copied and stripped of a closing EAD line, and signed text
 * is read into memory and written with its signature. SetAcessoECF has to be called first, since
 * Gera reaches both the driver and the error record through it.
 */
#include "vbtelas/impressora/QHControleArquivosECF.h"

#include <cerrno>
#include <string_view>

#include "plataforma/GravacaoAtomica.h"
#include "plataforma/Relogio.h"
#include "plataforma/RestosGravacao.h"
#include "plataforma/SistemaArquivos.h"
#include "vbnucleo/base/QHArquivoTexto.h"
#include "vbnucleo/base/QHCaminhos.h"
#include "vbnucleo/base/QHTrace.h"
#include "vbnucleo/geradores/ArquivoAssinado.h"
#include "vbnucleo/registros/QHDadosErro.h"
#include "vbtelas/impressora/QHAcessoECF.h"

namespace {

using P = CQHControlePathECF;
// Holds every kind that Gera can produce; leftovers of a kind missing here would stay in the
// folder.
constexpr P::ETipoArquivo kTipos[] = {P::eTDMCotepe, P::eLMFBinario, P::eLMFCotepe,
                                      P::eMFDBinario, P::eMFDCotepe, P::eMFDEspelho};

// The signature beside a binary download (its ".TXT").
std::string Companheiro(const std::string& caminho) { return TrocaExtensao(caminho, ".TXT"); }

// Removes what runs killed before their renames left in the output folder:
// the staging files of the signed downloads, the temporaries of the binary
// copies and of their signatures; only files older than this run.
void RemoveRestos(const CQHControlePathECF& caminhos, int64_t inicioNs) {
    // The two binary kinds also have a companion name, so the six kinds give eight names to look
    // for.
    std::vector<std::string> alvos;
    for (const P::ETipoArquivo tipo : kTipos) {
        alvos.push_back(P::GetNomeArquivo(tipo));
        if (tipo == P::eLMFBinario || tipo == P::eMFDBinario)
            alvos.push_back(Companheiro(P::GetNomeArquivo(tipo)));
    }
    // A name has to equal one of the targets exactly here, while the temporaries further down are
    // recognised by TemporarioDeGrava against each target.
    auto doControle = [&alvos](std::string_view nome) {
        for (const std::string& alvo : alvos)
            if (nome == alvo) return true;
        return false;
    };
    RemovePreparosAssinadosAbandonados(caminhos.GetDiretorio(), doControle, inicioNs);
    restosgravacao::RemoveAbandonados(
        caminhos.GetDiretorio(),
        [&alvos](std::string_view nome) {
            for (const std::string& alvo : alvos)
                if (restosgravacao::TemporarioDeGrava(nome, alvo)) return true;
            return false;
        },
        inicioNs);
}

}  // namespace

CQHControleArquivosECF::~CQHControleArquivosECF() { Finaliza(); }

// The result is always false, so that a caller can report the error and leave in one return
// statement.
bool CQHControleArquivosECF::SetErro(uint32_t codigo) {
    CQHDadosErro* erro = m_acesso->GetConexoes()->GetUltimoErro();
    erro->Limpar();
    erro->SetCodigoErro(codigo);
    return false;
}

// On return caminho is empty if the run failed up to the driver call, but already holds the
// destination if a later step failed, so a caller must go by the result and not by the path.
bool CQHControleArquivosECF::Gera(Operacao operacao, std::string& caminho, uint32_t inicio,
                                  uint32_t fim, uint8_t tipo) {
    caminho.clear();
    const int64_t inicioExecucao = restosgravacao::InicioExecucao();
    CQHConexaoImpressora* driver = m_acesso->GetConexaoImpressora();
    // An open fiscal coupon ends the run with code 180 before the driver is asked for anything
    // else.
    if (driver->ExisteCupomFiscalAberto()) return SetErro(180);
    const CQHControlePathECF caminhos(GetDiretorioDestino());
    std::string serie;
    REG_VBDRIVER_DATA_HORA agora{};
    // Both readings must succeed before a file is asked for; this return sets no code of its own.
    if (!driver->NumeroSerie(serie) || !driver->DataHoraAtualImpressora(agora)) return false;

    // The driver reports in gerado where it wrote the file, which need not be the destination.
    std::string gerado;
    bool ok = false;
    CQHControlePathECF::ETipoArquivo destino = CQHControlePathECF::eTDMCotepe;
    switch (operacao) {
        case Operacao::TDM:
            ok = driver->GerarArquivoTDMCotepe(caminhos, gerado, inicio, fim, 0);
            destino = CQHControlePathECF::eTDMCotepe;
            break;
        // The binary calls take no range, which is why their public methods pass zeros.
        case Operacao::LMFBinario:
            ok = driver->GerarArquivoLMFBinarioTotal(caminhos, gerado);
            destino = CQHControlePathECF::eLMFBinario;
            break;
        case Operacao::LMFCotepe:
            ok = driver->GerarArquivoLMFCotepe(caminhos, gerado, inicio, fim, 0, false);
            destino = CQHControlePathECF::eLMFCotepe;
            break;
        case Operacao::MFDBinario:
            ok = driver->GerarArquivoMFDBinarioTotal(caminhos, gerado);
            destino = CQHControlePathECF::eMFDBinario;
            break;
        case Operacao::MFDCotepe:
            ok = driver->GerarArquivoMFDCotepe(caminhos, gerado, inicio, fim, 0);
            destino = CQHControlePathECF::eMFDCotepe;
            break;
        // The mirror is the one operation that hands tipo on to the driver.
        case Operacao::MFDEspelho:
            ok = driver->GerarArquivoMFDEspelho(caminhos, gerado, inicio, fim, tipo);
            destino = CQHControlePathECF::eMFDEspelho;
            break;
    }
    if (!ok) return SetErro(static_cast<uint32_t>(driver->GetCodigoUltimoErro()));
    caminho = caminhos.GetPath(destino);
    // Leftovers are removed only once the driver has succeeded, and before this run writes files
    // of its own to the folder.
    RemoveRestos(caminhos, inicioExecucao);
    if (operacao == Operacao::LMFBinario || operacao == Operacao::MFDBinario) {
        // The earlier binary's signature goes before the new binary takes the
        // name: a kill may leave a binary unsigned, never beside a signature
        // that is not its own.
        const std::string companheiro = Companheiro(caminho);
        // The comparison of names keeps a binary that itself ends in .TXT from being deleted as
        // its own companion. If the removal fails, the run stops with the earlier binary still in
        // place. A companion that doesn't exist is no error.
        if (companheiro != caminho && sistemaarquivos::ArquivoComum(companheiro) &&
            sistemaarquivos::RemoveArquivo(companheiro) != 0) {
            return SetErro(384);
        }
        // The binary path ends here, so m_assinar has no effect on it.
        return MoveArquivoGerado(gerado, caminho);
    }
    // The strip works on the copy at the destination, so it must follow the move and is skipped
    // when the move fails.
    if (!m_assinar) return MoveArquivoGerado(gerado, caminho) && RemoveAssinaturaEAD(caminho);
    // Signed from memory and renamed over the name once signed: the name
    // holds the earlier signed file until the new one is whole and signed.
    std::string conteudo;
    if (!LeArquivoGerado(gerado, caminho, conteudo)) return false;
    if (!GravaArquivoAssinado(caminho, conteudo)) {
        // SetErro clears the record, so the reason has to be added after it; in the other order it
        // would be lost.
        SetErro(384);
        m_acesso->GetConexoes()->GetUltimoErro()->SetMensagemErro(MotivoFalhaAssinado());
        return false;
    }
    return true;
}

bool CQHControleArquivosECF::GerarArquivoLMFCotepe(std::string& caminho, uint32_t inicio,
                                                   uint32_t fim) {
    return Gera(Operacao::LMFCotepe, caminho, inicio, fim, 0);
}
bool CQHControleArquivosECF::GerarArquivoMFDCotepe(std::string& caminho, uint32_t inicio,
                                                   uint32_t fim) {
    return Gera(Operacao::MFDCotepe, caminho, inicio, fim, 0);
}
bool CQHControleArquivosECF::GerarArquivoTDMCotepe(std::string& caminho, uint32_t inicio,
                                                   uint32_t fim) {
    return Gera(Operacao::TDM, caminho, inicio, fim, 0);
}
bool CQHControleArquivosECF::GerarArquivoMFDEspelho(std::string& caminho, uint32_t inicio,
                                                    uint32_t fim, uint8_t tipo) {
    return Gera(Operacao::MFDEspelho, caminho, inicio, fim, tipo);
}
bool CQHControleArquivosECF::GerarArquivoLMFBinario(std::string& caminho) {
    return Gera(Operacao::LMFBinario, caminho, 0, 0, 0);
}
bool CQHControleArquivosECF::GerarArquivoMFDBinario(std::string& caminho) {
    return Gera(Operacao::MFDBinario, caminho, 0, 0, 0);
}

// Copies rather than renames: origem is read whole, written to destino and left in place. When
// both are the same path it returns true at once, without checking that the file exists.
bool CQHControleArquivosECF::MoveArquivoGerado(const std::string& origem,
                                               const std::string& destino) {
    // Linux names are case-sensitive: only the very same path is the same file.
    if (origem == destino) return true;
    std::string conteudo;
    if (!LeArquivoGerado(origem, destino, conteudo)) return false;
    // A whole-file rewrite: a crash never leaves a cut fiscal file.
    if (gravacao::Grava(destino, conteudo)) return true;
    GravaTrace("(%i) - Falha a mover arquivos: %s para %s\n", errno, origem.c_str(),
               destino.c_str());
    return SetErro(384);
}

bool CQHControleArquivosECF::LeArquivoGerado(const std::string& origem, const std::string& destino,
                                             std::string& conteudo) {
    // The file may show up late, so a missing one is looked for 30 times with 250 ms after each
    // try, about 7.5 seconds in all, before code 274 is set. The retries cover only a missing
    // file: one that exists but can't be read ends the loop at once with code 384.
    for (int tentativa = 0; tentativa < kTentativas; ++tentativa) {
        if (sistemaarquivos::ArquivoComum(origem)) {
            if (sistemaarquivos::LeArquivoInteiro(origem, &conteudo)) return true;
            GravaTrace("(%i) - Falha a mover arquivos: %s para %s\n", errno, origem.c_str(),
                       destino.c_str());
            return SetErro(384);
        }
        GravaTrace("(%i) - Arquivo de origem não encontrado: %s\n", tentativa, origem.c_str());
        Relogio::Atual().Dorme(kEsperaMs);
    }
    return SetErro(274);
}

// Looks only at the last line, so an EAD line further up stays. A file that is empty or ends in
// another line is left untouched and counts as success; otherwise the file is rewritten without
// its last line.
bool CQHControleArquivosECF::RemoveAssinaturaEAD(const std::string& caminho) {
    CQHArquivoTexto arquivo;
    if (!arquivo.LeArquivo(caminho)) return false;
    std::vector<std::string> linhas = arquivo.GetLinhas();
    // With position 0, rfind can match only at the start of the line, so this tests a prefix:
    // "EAD12" matches and "XEAD" does not. The check for an empty list must come first, as back()
    // needs an element.
    if (linhas.empty() || linhas.back().rfind("EAD", 0) != 0) return true;
    linhas.pop_back();
    std::string conteudo;
    EscreveLinhas(conteudo, linhas);
    return GravaConteudo(caminho, conteudo);
}
