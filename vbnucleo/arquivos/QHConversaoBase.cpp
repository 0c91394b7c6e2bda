/*
 * Stages rewritten copies of data files in a transfer folder, then hands them to a commit object
 * together with queued deletions and the new group version. m_arquivos supplies the folder paths
 * and must be initialized before a path helper is used. Replicado picks the folder pair on each
 * call, so it has to be set before initialization and left alone afterwards. ConverteArquivo does
 * the record loop and leaves the layout change to the conversor it is given.
 */
#include "vbnucleo/arquivos/QHConversaoBase.h"

#include <strings.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>

#include "plataforma/SistemaArquivos.h"
#include "vbnucleo/arquivos/QHConfirmaTransferencia.h"
#include "vbnucleo/arquivos/QHControleConversao.h"
#include "vbnucleo/arquivos/StatusArquivos.h"
#include "vbnucleo/base/QHArqEx.h"
#include "vbnucleo/base/QHCaminhos.h"
#include "vbnucleo/base/QHGeradorMD5.h"
#include "vbnucleo/base/QHPastas.h"
#include "vbnucleo/base/QHTrace.h"

namespace {

bool ComecaComQH(const std::string& nome) {
    return nome.size() >= 2 && (nome[0] == 'Q' || nome[0] == 'q') &&
           (nome[1] == 'H' || nome[1] == 'h');
}

bool TerminaEmDAT(const std::string& nome) {
    if (nome.size() < 4) return false;
    std::string fim = nome.substr(nome.size() - 4);
    for (char& c : fim) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return fim == ".DAT";
}

// "%lu" at the start of the text: leading blanks, then digits.
uint32_t NumeroNoInicio(const std::string& texto) {
    const char* p = texto.c_str();
    while (*p == ' ' || *p == '\t') ++p;
    // strtoul accepts a sign, so without this test "-5" would wrap to a huge number instead of
    // giving 0.
    if (*p < '0' || *p > '9') return 0;
    return static_cast<uint32_t>(std::strtoul(p, nullptr, 10));
}

}  // namespace

CQHConversaoBase::CQHConversaoBase() : m_arquivos(std::make_unique<CQHArquivos>()) {}

// Members are destroyed after this body, so m_arquivos is still alive here. Virtual calls made
// from this point no longer reach a derived class.
CQHConversaoBase::~CQHConversaoBase() { Finaliza(); }

long CQHConversaoBase::OnInicializa() {
    m_remocoes.clear();
    const long r = m_arquivos->Inicializa(GetEmpresa(), GetUsuario(), GetNumeroSessao());
    if (r < 0) return r;
    // Checked only after Inicializa, because both paths come from m_arquivos.
    if (PastaDados().empty() || PastaTransferencia().empty()) {
        return Replicado ? QH_E_SEM_DIRETORIO_REPLICADO : QH_E_SEM_DIRETORIO_DADOS;
    }
    return EsvaziaTransferencia() ? r : QH_E_TRANSFERENCIA;
}

long CQHConversaoBase::OnFinaliza() {
    m_remocoes.clear();
    // Must run before m_arquivos is finalized, since the folder path is asked of it. The result is
    // kept so that finalization happens even when a file could not be deleted.
    const bool esvaziou = EsvaziaTransferencia();
    m_arquivos->Finaliza();
    return esvaziou ? 0 : QH_E_TRANSFERENCIA;
}

std::string CQHConversaoBase::PastaDados() const {
    return Replicado ? m_arquivos->GetDiretorioLocal() : m_arquivos->GetDiretorioDados();
}

std::string CQHConversaoBase::PastaTransferencia() const {
    return Replicado ? m_arquivos->GetDiretorioTransferenciaReplicado()
                     : m_arquivos->GetDiretorioTransferencia();
}

// Only the file name survives, so two sources with the same name in different folders would share
// one staged file.
std::string CQHConversaoBase::NaTransferencia(const std::string& caminho) const {
    return ConcatenaCaminho(ExtraiNomeArquivo(caminho), PastaTransferencia());
}

bool CQHConversaoBase::EsvaziaTransferencia() {
    const std::string pasta = PastaTransferencia();
    if (pasta.empty()) return true;
    // Staged files under a commit record are the only copy of the new data.
    if (CQHConfirmaTransferencia(pasta, PastaDados()).Pendente()) return false;
    std::vector<std::string> nomes;
    sistemaarquivos::ListaPasta(pasta, &nomes);
    for (const std::string& nome : nomes) {
        const std::string caminho = ConcatenaCaminho(nome, pasta);
        // Names without the QH prefix and entries that are not regular files stay in the folder
        // and do not count as a failure.
        if (!ComecaComQH(nome) || !sistemaarquivos::ArquivoComum(caminho)) continue;
        if (sistemaarquivos::RemoveArquivo(caminho) != 0) return false;
    }
    return true;
}

void CQHConversaoBase::ApagaAposCopia(const std::string& caminho) {
    // Stores the bare name without its folder; the deletion itself is left to the commit in
    // CopiaArquivosConvertidos.
    m_remocoes.push_back(ExtraiNomeArquivo(caminho));
}

long CQHConversaoBase::CopiaArquivosConvertidos(uint16_t versao) {
    CQHConfirmaTransferencia confirmacao(PastaTransferencia(), PastaDados());
    // The record is written before anything is concluded. The queue is cleared only once the
    // record holds it, so a failed Grava keeps the deletions queued.
    if (!confirmacao.Grava(m_remocoes, GetIndiceVersao(), versao)) return QH_E_TRANSFERENCIA;
    m_remocoes.clear();
    // The group index passed to the callback is ignored: GravaVersao takes it from
    // GetIndiceVersao, the same source used for the record.
    return confirmacao.Conclui([this](int32_t, uint16_t v) { return GravaVersao(v); });
}

long CQHConversaoBase::GravaVersao(uint16_t versao) {
    CQHControleConversao controle;
    // Set before Inicializa, so that the version goes to the same base, replicated or not, as the
    // converted files.
    controle.Replicado = Replicado;
    if (const long r = controle.Inicializa(GetEmpresa(), GetUsuario(), GetNumeroSessao()); r < 0) {
        return r;
    }
    const long r = controle.GravaVersaoGrupo(GetIndiceVersao(), versao);
    if (r >= 0) conversao::PontoInterrupcao("versao do grupo");
    return r;
}

uint16_t CQHConversaoBase::VersaoGrupo(const REG_QH_VERSAO& versao, uint16_t indice) {
    uint16_t v = 0;
    // An index out of range reads as version 0, which the steps take as older than their target.
    if (indice >= kQuantidadeGruposVersao) return 0;
    // Versions are consecutive 16-bit values, so index 3 is read 6 bytes after kOffsetVersaoGrupo.
    // memcpy avoids any alignment demand on that address.
    std::memcpy(&v, reinterpret_cast<const uint8_t*>(&versao) + kOffsetVersaoGrupo + 2 * indice,
                sizeof v);
    return v;
}

std::vector<std::string> CQHConversaoBase::ListaPrefixo(const std::string& prefixo) {
    // Keeps the trailing slash. Without a slash, npos + 1 wraps to 0 and the folder is empty,
    // which is listed as "." below.
    const std::string pasta = prefixo.substr(0, prefixo.find_last_of('/') + 1);
    const std::string inicio = ExtraiNomeArquivo(prefixo);
    std::vector<std::string> nomes;
    sistemaarquivos::ListaPasta(pasta.empty() ? "." : pasta, &nomes);
    // Gives a fixed order that does not depend on how the folder is listed.
    std::sort(nomes.begin(), nomes.end());
    std::vector<std::string> caminhos;
    for (const std::string& nome : nomes) {
        if (nome.size() < inicio.size() || !TerminaEmDAT(nome)) continue;
        if (strncasecmp(nome.c_str(), inicio.c_str(), inicio.size()) != 0) continue;
        const std::string caminho = pasta + nome;
        if (sistemaarquivos::ArquivoComum(caminho)) caminhos.push_back(caminho);
    }
    return caminhos;
}

std::vector<CQHConversaoBase::ArquivoPeriodo> CQHConversaoBase::ListaPeriodos(
    const std::string& prefixo, int tipoNome) {
    // Counts the digits plus ".DAT": from "20240131.DAT" the last 12 characters are parsed up to
    // the dot, giving 20240131; for a month, "202401.DAT" gives 202401.
    const size_t fim = tipoNome == kNomeDia ? 12 : 10;
    std::vector<ArquivoPeriodo> lista;
    for (const std::string& caminho : ListaPrefixo(prefixo)) {
        if (caminho.size() < fim) continue;
        const uint32_t numero = NumeroNoInicio(caminho.substr(caminho.size() - fim));
        // A tail that does not start with a number parses as 0, so files that merely share the
        // prefix are left out.
        if (numero != 0) lista.push_back({caminho, numero});
    }
    return lista;
}

long CQHConversaoBase::ConverteArquivo(const std::string& caminho, int tipoNome,
                                       uint32_t tamanhoAntigo, uint32_t tamanhoNovo,
                                       const Conversor& conversor) {
    std::vector<ArquivoPeriodo> arquivos;
    if (tipoNome == kNomeFixo) {
        arquivos.push_back({caminho, 0});
    } else {
        arquivos = ListaPeriodos(caminho, tipoNome);
    }
    std::vector<uint8_t> antigo(tamanhoAntigo);
    std::vector<uint8_t> novo(tamanhoNovo);
    for (const ArquivoPeriodo& arquivo : arquivos) {
        CQHArqEx origem;
        CQHArqEx destino;
        int e = origem.Abre(arquivo.caminho, 'L', tamanhoAntigo, false, true);
        if (e != 0) return StatusArquivo(e);
        e = destino.Abre(NaTransferencia(arquivo.caminho), 'G', tamanhoNovo, true, true);
        if (e != 0) return StatusArquivo(e);
        // Slot 0 is the header, hence the minus one: 1000 bytes of 240-byte records give 4 - 1 = 3
        // records, and the odd 40 bytes are ignored. The signed type matters, because an empty
        // file gives -1 and the loop is skipped.
        const int64_t n = static_cast<int64_t>(origem.GetLength() / tamanhoAntigo) - 1;
        for (int64_t i = 1; i <= n; ++i) {
            std::fill(antigo.begin(), antigo.end(), 0);
            if ((e = origem.LeRegistro(i, antigo.data())) != 0) return StatusArquivo(e);
            // The buffer is reused, so it is zeroed for each record; conversors rely on this for
            // the gaps they do not write.
            std::fill(novo.begin(), novo.end(), 0);
            if (const long r = conversor(antigo.data(), novo.data(), arquivo.numero); r < 0) {
                return r;
            }
            int64_t indice = 0;
            if ((e = destino.GravaBloco(novo.data(), &indice, tamanhoNovo)) != 0) {
                return StatusArquivo(e);
            }
        }
        if ((e = origem.Fecha()) != 0) return StatusArquivo(e);
        // Flush and close are both checked, so a write error that shows up late stops the step
        // before its commit.
        if ((e = destino.Flush()) != 0) return StatusArquivo(e);
        if ((e = destino.Fecha()) != 0) return StatusArquivo(e);
        conversao::PontoInterrupcao("arquivo convertido");
    }
    return 0;
}

bool CQHConversaoBase::CarimbaMD5(uint8_t* registro, uint32_t tamanho) {
    CQHGeradorMD5 md5;
    // Call it after the other fields are filled in, since a later change would no longer match the
    // digest.
    return md5.GravaMD5Registro(tamanho, registro);
}

void CQHConversaoBase::CopiaTexto(uint8_t* destino, const uint8_t* origem, size_t largura) {
    // A text that fills largura is copied without a terminator. Bytes past the stop are not
    // cleared, so destino must arrive zeroed.
    for (size_t i = 0; i < largura && origem[i] != 0; ++i) destino[i] = origem[i];
}

void CQHConversaoBase::SetMensagemErro(const std::string& mensagem) {
    m_mensagemErro = mensagem;
    GravaLinhaTrace(mensagem);
}
