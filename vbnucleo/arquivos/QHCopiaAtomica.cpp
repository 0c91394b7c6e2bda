/*
 * Copies a set of files into a folder so that a commit record decides the outcome. Copia first
 * settles what an earlier copy left, writes synced temporaries, then the record naming them, and
 * hands over to Conclui for the renames. Recupera enters at the same Conclui when it finds a valid
 * record and otherwise deletes the temporaries. The order of the folder syncs is what makes this
 * hold, as the state between the steps lives only on disk.
 */
#include "vbnucleo/arquivos/QHCopiaAtomica.h"

#include <cerrno>
#include <cstring>
#include <iterator>
#include <memory>
#include <sstream>

#include "plataforma/ArquivoPosix.h"
#include "plataforma/ArquivoTroca.h"
#include "plataforma/GravacaoAtomica.h"
#include "plataforma/SistemaArquivos.h"
#include "vbnucleo/arquivos/QHConfirmaTransferencia.h"
#include "vbnucleo/base/QHArqMarca.h"

namespace {

CQHCopiaAtomica::Observador& ObservadorAtual() {
    static CQHCopiaAtomica::Observador observador;
    return observador;
}

// An observer that throws unwinds Copia without any cleaning, so the folder keeps the state a
// stopped process would leave.
void Observa(CQHCopiaAtomica::Etapa etapa, size_t indice) {
    if (ObservadorAtual()) ObservadorAtual()(etapa, indice);
    // The version conversion commits through this copy too.
    conversao::PontoInterrupcao("copia atomica");
}

std::string NomeDe(const std::string& caminho) {
    const size_t barra = caminho.rfind('/');
    return barra == std::string::npos ? caminho : caminho.substr(barra + 1);
}

std::string Junta(const std::string& pasta, const std::string& nome) {
    if (pasta.empty()) return nome;
    return pasta.back() == '/' ? pasta + nome : pasta + "/" + nome;
}

bool ComecaCom(const std::string& texto, const char* inicio) {
    return texto.compare(0, std::strlen(inicio), inicio) == 0;
}

bool TerminaCom(const std::string& texto, const char* fim) {
    const size_t n = std::strlen(fim);
    // The length is tested first because size() - n would wrap for a shorter text and compare
    // would throw.
    return texto.size() >= n && texto.compare(texto.size() - n, n, fim) == 0;
}

// Writes a copy of origem to destino (created or emptied) and syncs it.
bool CopiaSincronizada(const std::string& origem, const std::string& destino) {
    ArquivoPosix entrada;
    if (entrada.Abre(origem, ArquivoPosix::modeRead | ArquivoPosix::shareDenyNone) != 0)
        return false;
    ArquivoPosix saida;
    if (saida.Abre(destino, ArquivoPosix::modeReadWrite | ArquivoPosix::modeCreate |
                                ArquivoPosix::shareExclusive) != 0)
        return false;
    constexpr size_t kBloco = 1 << 20;
    std::unique_ptr<char[]> bloco(new char[kBloco]);
    int64_t posicao = 0;
    for (;;) {
        size_t lidos = 0;
        // A short read is no error: the next one starts after the bytes read so far, and only a
        // read of zero bytes ends the copy.
        if (entrada.Le(posicao, bloco.get(), kBloco, &lidos) != 0) return false;
        if (lidos == 0) break;
        if (saida.Grava(posicao, bloco.get(), lidos) != 0) return false;
        posicao += static_cast<int64_t>(lidos);
    }
    // A failed sync or close fails the copy, since the record may only name temporaries whose
    // contents are on disk.
    return saida.Sincroniza() == 0 && saida.Fecha() == 0;
}

// The names of a whole record; false when there is none or it is not whole.
bool LeNomes(const std::string& pasta, std::vector<std::string>* nomes) {
    if (!CQHCopiaAtomica::LeRegistro(Junta(pasta, CQHCopiaAtomica::kNomeRegistro),
                                     CQHCopiaAtomica::kCabecalhoRegistro, nomes))
        return false;
    // The names become paths to rename to, so a single bad one such as "../fora" rejects the whole
    // record.
    for (const std::string& nome : *nomes) {
        if (!CQHCopiaAtomica::NomeAceito(nome)) return false;
    }
    return true;
}

void RemoveTemporarios(const std::string& pasta) {
    std::vector<std::string> nomes;
    if (!sistemaarquivos::ListaPasta(pasta, &nomes)) return;
    for (const std::string& nome : nomes) {
        if (ComecaCom(nome, CQHCopiaAtomica::kPrefixoTemporario) &&
            TerminaCom(nome, CQHCopiaAtomica::kSufixoTemporario)) {
            sistemaarquivos::RemoveArquivo(Junta(pasta, nome));
        }
    }
    gravacao::RemoveTemporarios(Junta(pasta, CQHCopiaAtomica::kNomeRegistro));
}

// Renames the temporaries of the record that are still there; the ones
// already renamed are gone, their targets hold the new copies.
bool Conclui(const std::string& pasta, const std::vector<std::string>& nomes, bool observa) {
    size_t renomeados = 0;
    for (const std::string& nome : nomes) {
        const std::string temporario = Junta(pasta, CQHCopiaAtomica::NomeTemporario(nome));
        // A temporary that is gone counts as renamed, which lets Conclui be repeated after an
        // interruption.
        if (ArquivoPosix::Existe(temporario) &&
            arquivotroca::Renomeia(temporario, Junta(pasta, nome)) != 0)
            return false;
        ++renomeados;
        if (observa) Observa(CQHCopiaAtomica::Etapa::Renomeado, renomeados);
    }
    // The renames must be durable before the record goes. If only its removal survived a crash,
    // Recupera would find no record and delete the temporaries not yet renamed, leaving old and
    // new files mixed.
    if (sistemaarquivos::SincronizaPasta(pasta) != 0) return false;
    if (observa) Observa(CQHCopiaAtomica::Etapa::Concluido, renomeados);
    const int r = sistemaarquivos::RemoveArquivo(Junta(pasta, CQHCopiaAtomica::kNomeRegistro));
    if (r != 0 && r != ENOENT) return false;
    return sistemaarquivos::SincronizaPasta(pasta) == 0;
}

}  // namespace

void CQHCopiaAtomica::DefineObservador(Observador observador) {
    ObservadorAtual() = std::move(observador);
}

std::string CQHCopiaAtomica::NomeTemporario(const std::string& nome) {
    // For example "QHA.DAT" gives ".zvnovo-QHA.DAT.tmp", which RemoveTemporarios and Pendente
    // recognise by both ends.
    return std::string(kPrefixoTemporario) + nome + kSufixoTemporario;
}

bool CQHCopiaAtomica::NomeAceito(const std::string& nome) {
    // The length 4 is given because the zero byte is one of the refused characters and would
    // otherwise end the string.
    return !nome.empty() && nome != "." && nome != ".." &&
           nome.find_first_of(std::string("/\n\r\0", 4)) == std::string::npos;
}

bool CQHCopiaAtomica::GravaRegistro(const std::string& caminho, const char* cabecalho,
                                    const std::vector<std::string>& linhas) {
    std::string registro = std::string(cabecalho) + "\n";
    for (const std::string& linha : linhas) {
        if (linha.find_first_of("\n\r") != std::string::npos) return false;
        registro += linha + "\n";
    }
    registro += std::string(kFimRegistro) + "\n";
    return gravacao::Grava(caminho, registro, 0600);
}

bool CQHCopiaAtomica::LeRegistro(const std::string& caminho, const char* cabecalho,
                                 std::vector<std::string>* linhas) {
    linhas->clear();
    std::string conteudo;
    if (!sistemaarquivos::LeArquivoInteiro(caminho, &conteudo, 1 << 20)) return false;
    std::istringstream entrada(conteudo);
    std::string linha;
    if (!std::getline(entrada, linha) || linha != cabecalho) return false;
    while (std::getline(entrada, linha)) {
        if (linha == kFimRegistro) return true;
        linhas->push_back(linha);
    }
    // Without the closing line the entries read so far are dropped, so that a caller can't act on
    // half a list.
    linhas->clear();
    return false;
}

bool CQHCopiaAtomica::Copia(const std::vector<std::string>& origens, const std::string& pasta) {
    // Leftovers of an earlier copy would be taken for this one's.
    if (!Recupera(pasta)) return false;
    std::vector<std::string> nomes;
    for (const std::string& origem : origens) {
        const std::string nome = NomeDe(origem);
        // Every name is checked before the first copy, so a refused one leaves no temporary
        // behind.
        if (!NomeAceito(nome)) return false;
        nomes.push_back(nome);
    }
    size_t preparados = 0;
    for (size_t i = 0; i < origens.size(); ++i) {
        if (!CopiaSincronizada(origens[i], Junta(pasta, NomeTemporario(nomes[i])))) {
            RemoveTemporarios(pasta);
            return false;
        }
        Observa(Etapa::Preparado, ++preparados);
    }
    // The temporaries' names must be durable before the record points at them.
    if (sistemaarquivos::SincronizaPasta(pasta) != 0) {
        RemoveTemporarios(pasta);
        return false;
    }
    if (!GravaRegistro(Junta(pasta, kNomeRegistro), kCabecalhoRegistro, nomes)) {
        RemoveTemporarios(pasta);
        return false;
    }
    Observa(Etapa::Registrado, nomes.size());
    // Once the record is written a failed rename no longer drops the temporaries: Recupera needs
    // them to finish the copy.
    return Conclui(pasta, nomes, true);
}

bool CQHCopiaAtomica::Recupera(const std::string& pasta) {
    std::vector<std::string> nomes;
    if (LeNomes(pasta, &nomes)) {
        if (!Conclui(pasta, nomes, false)) return false;
    } else if (ArquivoPosix::Existe(Junta(pasta, kNomeRegistro))) {
        // Not a record this code wrote whole: nothing in it can be trusted.
        sistemaarquivos::RemoveArquivo(Junta(pasta, kNomeRegistro));
    }
    // After a finished copy this takes only temporaries the record did not name; the results of
    // the deletions are not looked at here because Pendente checks what is left.
    RemoveTemporarios(pasta);
    sistemaarquivos::SincronizaPasta(pasta);
    return !Pendente(pasta);
}

bool CQHCopiaAtomica::Pendente(const std::string& pasta) {
    if (ArquivoPosix::Existe(Junta(pasta, kNomeRegistro))) return true;
    std::vector<std::string> nomes;
    if (!sistemaarquivos::ListaPasta(pasta, &nomes)) return false;
    for (const std::string& nome : nomes) {
        if (ComecaCom(nome, kPrefixoTemporario) && TerminaCom(nome, kSufixoTemporario)) return true;
    }
    return false;
}

int32_t CQHCopiaAtomica::RecuperaSobMarcas(const std::string& pasta) {
    // The marks stay in this array until the function returns, so Recupera runs with all eight
    // taken, and one refusal returns before a data file is touched.
    CQHArqMarca marcas[std::size(kOrdemMarcas)];
    for (size_t i = 0; i < std::size(kOrdemMarcas); ++i) {
        // A lock code 5 gives 0x80040005; the OR is done unsigned because it sets the top bit,
        // which makes the result negative.
        if (const int r = marcas[i].CriaMarca(pasta, kOrdemMarcas[i]); r != 0)
            return static_cast<int32_t>(static_cast<uint32_t>(r) | 0x80040000u);
    }
    return Recupera(pasta) ? 0 : static_cast<int32_t>(0x80043F10u);
}
