/*
 * Commits staged files to the data folder in two phases. Grava syncs the staged files and then
 * writes a record listing copies, deletions and a version; from then on Pendente is true. Conclui
 * reads that record through Le, carries out its steps in order and removes it near the end. Each
 * step can be repeated, so a run that stops halfway is finished by calling Conclui again. Names
 * are checked both when the record is written and when it is read.
 */
#include "vbnucleo/arquivos/QHConfirmaTransferencia.h"

#include <algorithm>
#include <atomic>
#include <sstream>
#include <utility>

#include "plataforma/ArquivoPosix.h"
#include "plataforma/SistemaArquivos.h"
#include "vbnucleo/arquivos/QHCopiaAtomica.h"
#include "vbnucleo/arquivos/StatusArquivos.h"

namespace {

constexpr const char* kCabecalho = "ZVCONFIRMA 1";

// An empty folder stays empty and does not become "/", the root. The size checks in Pendente and
// Grava then turn away both "" and "/".
std::string ComBarra(std::string pasta) {
    if (!pasta.empty() && pasta.back() != '/') pasta += '/';
    return pasta;
}

bool ComecaComQH(const std::string& nome) {
    return nome.size() >= 2 && (nome[0] == 'Q' || nome[0] == 'q') &&
           (nome[1] == 'H' || nome[1] == 'h');
}

// A record names files of its own two folders only.
bool NomeNu(const std::string& nome) { return CQHCopiaAtomica::NomeAceito(nome); }

// The result is taken before Fecha, so the file is closed after a failed sync too.
bool SincronizaArquivo(const std::string& caminho) {
    ArquivoPosix arquivo;
    if (arquivo.Abre(caminho, ArquivoPosix::modeRead | ArquivoPosix::shareDenyNone) != 0) {
        return false;
    }
    const bool ok = arquivo.Sincroniza() == 0;
    arquivo.Fecha();
    return ok;
}

std::atomic<conversao::Interrupcao> gancho{nullptr};

}  // namespace

namespace conversao {
void DefineInterrupcao(Interrupcao novo) { gancho.store(novo); }
void PontoInterrupcao(const char* ponto) {
    // Loaded once into a local, so the pointer tested is the one called even if another thread
    // changes the hook in between.
    if (Interrupcao g = gancho.load()) g(ponto);
}
}  // namespace conversao

CQHConfirmaTransferencia::CQHConfirmaTransferencia(std::string pastaTransferencia,
                                                   std::string pastaDados)
    : pastaTransferencia_(ComBarra(std::move(pastaTransferencia))),
      pastaDados_(ComBarra(std::move(pastaDados))) {}

std::string CQHConfirmaTransferencia::Transferencia(const std::string& nome) const {
    return pastaTransferencia_ + nome;
}

std::string CQHConfirmaTransferencia::Dados(const std::string& nome) const {
    return pastaDados_ + nome;
}

// Only looks for the file: a malformed record also counts as pending, and Conclui then refuses it.
bool CQHConfirmaTransferencia::Pendente() const {
    return pastaTransferencia_.size() > 1 &&
           sistemaarquivos::ArquivoComum(Transferencia(kNomeRegistro));
}

bool CQHConfirmaTransferencia::Grava(const std::vector<std::string>& remocoes, int32_t indiceVersao,
                                     uint16_t versao) {
    if (pastaTransferencia_.size() <= 1 || pastaDados_.size() <= 1) return false;
    std::vector<std::string> nomes;
    sistemaarquivos::ListaPasta(pastaTransferencia_, &nomes);
    // Makes the record's order independent of the order in which the folder is listed.
    std::sort(nomes.begin(), nomes.end());
    // Written even when there is no version to set: index -1 and version 0 give "VERSAO -1 0",
    // which Le reads back as kSemVersao.
    std::vector<std::string> linhas{"VERSAO " + std::to_string(indiceVersao) + ' ' +
                                    std::to_string(versao)};
    for (const std::string& nome : nomes) {
        if (!ComecaComQH(nome) || !NomeNu(nome)) continue;
        if (!sistemaarquivos::ArquivoComum(Transferencia(nome))) continue;
        // Must come before the record is written, or after a power loss a record could name a file
        // whose contents never reached the disk.
        if (!SincronizaArquivo(Transferencia(nome))) return false;
        linhas.push_back("COPIA " + nome);
    }
    for (const std::string& nome : remocoes) {
        // Unlike a staged name, which is skipped, an unacceptable deletion refuses the whole
        // commit while no record has been written.
        if (!NomeNu(nome)) return false;
        linhas.push_back("APAGA " + nome);
    }
    // The rename of the record also syncs the folder, and so the staged names.
    if (!CQHCopiaAtomica::GravaRegistro(Transferencia(kNomeRegistro), kCabecalho, linhas)) {
        return false;
    }
    conversao::PontoInterrupcao("registro de confirmacao");
    return true;
}

// The output is reset first but may be partly filled when false is returned, so it is usable only
// after true.
bool CQHConfirmaTransferencia::Le(Registro* registro) const {
    *registro = Registro{};
    std::vector<std::string> linhas;
    if (!CQHCopiaAtomica::LeRegistro(Transferencia(kNomeRegistro), kCabecalho, &linhas)) {
        return false;
    }
    for (const std::string& linha : linhas) {
        // Splits at the first space only: "VERSAO 6 3" gives "VERSAO" and "6 3".
        const size_t espaco = linha.find(' ');
        if (espaco == std::string::npos) return false;
        const std::string tipo = linha.substr(0, espaco);
        const std::string resto = linha.substr(espaco + 1);
        if (tipo == "VERSAO") {
            std::istringstream numeros(resto);
            long indice = 0;
            unsigned long versao = 0;
            // Read into a wider type so that 99999 is seen and refused, not cut down to 16 bits.
            if (!(numeros >> indice >> versao) || versao > 0xFFFF) return false;
            registro->indiceVersao = static_cast<int32_t>(indice);
            registro->versao = static_cast<uint16_t>(versao);
        } else if (tipo == "COPIA" && NomeNu(resto)) {
            registro->copias.push_back(resto);
        } else if (tipo == "APAGA" && NomeNu(resto)) {
            registro->remocoes.push_back(resto);
        } else {
            // One unknown tag or unacceptable name rejects the whole record, so Conclui never acts
            // on part of one.
            return false;
        }
    }
    return true;
}

long CQHConfirmaTransferencia::Conclui(const std::function<long(int32_t, uint16_t)>& gravaVersao) {
    Registro registro;
    if (!Le(&registro)) return QH_E_TRANSFERENCIA;
    // All the staged files reach the data folder at once, through the same
    // commit the ERP update run uses (a start or this rerun finishes it).
    std::vector<std::string> origens;
    for (const std::string& nome : registro.copias) origens.push_back(Transferencia(nome));
    // Skipped for a record that only deletes or sets a version. The staged files must outlast this
    // step, as a rerun copies them again.
    if (!origens.empty() && !CQHCopiaAtomica::Copia(origens, pastaDados_)) {
        return QH_E_TRANSFERENCIA;
    }
    for (const std::string& nome : registro.remocoes) {
        const std::string caminho = Dados(nome);
        // A file already gone counts as deleted, which lets a rerun pass over deletions an earlier
        // run made.
        if (!sistemaarquivos::ArquivoComum(caminho)) continue;
        if (sistemaarquivos::RemoveArquivo(caminho) != 0) return QH_E_TRANSFERENCIA;
        conversao::PontoInterrupcao("remocao");
    }
    if (registro.indiceVersao != kSemVersao && gravaVersao) {
        // Only a negative result stops here. The record still exists at this point, so a later
        // rerun calls gravaVersao again with the same values.
        if (const long r = gravaVersao(registro.indiceVersao, registro.versao); r < 0) return r;
        conversao::PontoInterrupcao("versao");
    }
    if (sistemaarquivos::RemoveArquivo(Transferencia(kNomeRegistro)) != 0) {
        return QH_E_TRANSFERENCIA;
    }
    // Only now: a copy may be repeated while the record is there.
    for (const std::string& nome : registro.copias) {
        // The results are not checked, because the commit has already ended with the record's
        // removal.
        sistemaarquivos::RemoveArquivo(Transferencia(nome));
    }
    return 0;
}
