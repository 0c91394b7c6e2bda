/*
 * Keeps a simulated printer's state on disk next to two growing files, the tape and the detail
 * tape. Confirma appends to those first and then replaces the state file, which records how long
 * each should be; that last write is what makes a change count. Carrega uses the recorded lengths
 * to drop whatever an interrupted Confirma left behind. AplicaControle takes commands from a
 * control file into the state in memory, and LeMFD reads the detail tape back.
 */
#include "simuladores/ecf/ArmazemECF.h"

#include <ctime>

#include "plataforma/SistemaArquivos.h"
#include "simuladores/ecf/ArquivosSimulador.h"
#include "simuladores/ecf/ErrosECF.h"
#include "simuladores/ecf/FormatoECF.h"

namespace {

using F = FormatoECF;

// Cuts an appended file back to what the state committed.
bool Acerta(const std::string& caminho, int64_t comprometido) {
    // With 500 bytes committed, a file of 620 is cut to 500, as the last 120 belong to a change
    // that never reached the state. A missing file is fine only if nothing was committed.
    int64_t t = ArquivosSimulador::Tamanho(caminho);
    if (t < 0) return comprometido == 0;
    if (t == comprometido) return true;
    if (t < comprometido) return false;  // lost data the state counts on
    return ArquivosSimulador::Trunca(caminho, comprometido);
}

}  // namespace

ArmazemECF::ArmazemECF(std::string pasta, std::string serie)
    : pasta_(std::move(pasta)), serie_(std::move(serie)) {}

void ArmazemECF::RemoveTemporariosAbandonados() const {
    // A rewrite's temporary file is "<serie>.estado." and six characters.
    const std::string prefixo = serie_ + ".estado.";
    std::vector<std::string> nomes;
    if (!sistemaarquivos::ListaPasta(pasta_, &nomes)) return;
    for (const auto& nome : nomes) {
        // The exact length keeps other files that merely share the prefix from being removed.
        if (nome.size() == prefixo.size() + 6 && nome.compare(0, prefixo.size(), prefixo) == 0) {
            ArquivosSimulador::Remove(pasta_ + "/" + nome);
        }
    }
}

uint32_t ArmazemECF::Carrega(EstadoECF& estado, const std::function<void(EstadoECF&)>& novo) {
    if (!ArquivosSimulador::CriaPasta(pasta_)) return ErroECF::FalhaGravacaoEstado;
    RemoveTemporariosAbandonados();
    std::string texto;
    if (!ArquivosSimulador::Le(ArquivoEstado(), texto)) {
        // A state that exists but cannot be read must not be taken for a new printer, which would
        // wipe its tapes.
        if (ArquivosSimulador::Existe(ArquivoEstado())) return ErroECF::EstadoCorrompido;
        // A new printer: its tape and detail tape start empty.
        estado = EstadoECF{};
        estado.numeroSerie = serie_;
        // Runs after the serial number is set, so the callback can rely on it.
        novo(estado);
        ArquivosSimulador::Remove(ArquivoBobina());
        ArquivosSimulador::Remove(ArquivoMFD());
        // The state is written last: if this is interrupted earlier, the next load finds no state
        // and starts over.
        return Confirma(estado, SaidaECF{});
    }
    // A state carrying another serial number is refused as well.
    if (!estado.Desserializa(texto) || estado.numeroSerie != serie_) {
        return ErroECF::EstadoCorrompido;
    }
    if (!Acerta(ArquivoBobina(), estado.tamanhoBobina) ||
        !Acerta(ArquivoMFD(), estado.tamanhoMFD)) {
        return ErroECF::EstadoCorrompido;
    }
    return ErroECF::Nenhum;
}

uint32_t ArmazemECF::Confirma(EstadoECF& estado, const SaidaECF& saida) {
    // The appends come before Serializa because each is handed the length field that the state
    // will store.
    if (!saida.bobina.empty() &&
        !ArquivosSimulador::Acrescenta(ArquivoBobina(), saida.bobina, &estado.tamanhoBobina)) {
        return ErroECF::FalhaGravacaoEstado;
    }
    if (!saida.mfd.empty()) {
        std::string linhas;
        // One line per document, the form LeMFD splits again.
        for (const auto& d : saida.mfd) linhas += d.Serializa() + "\n";
        if (!ArquivosSimulador::Acrescenta(ArquivoMFD(), linhas, &estado.tamanhoMFD)) {
            return ErroECF::FalhaGravacaoEstado;
        }
    }
    if (!ArquivosSimulador::GravaAtomico(ArquivoEstado(), estado.Serializa())) {
        return ErroECF::FalhaGravacaoEstado;
    }
    return ErroECF::Nenhum;
}

// Returns true if at least one line was applied. Nothing is saved here and the control file is
// removed, so the caller must confirm the state to keep the changes.
bool ArmazemECF::AplicaControle(EstadoECF& estado, int64_t relogioSistema) {
    std::string texto;
    if (!ArquivosSimulador::Le(ArquivoControle(), texto)) return false;
    bool mudou = false;
    size_t i = 0;
    while (i < texto.size()) {
        size_t f = texto.find('\n', i);
        // A last line without a line end still counts.
        if (f == std::string::npos) f = texto.size();
        std::string linha = texto.substr(i, f - i);
        i = f + 1;
        if (!linha.empty() && linha.back() == '\r') linha.pop_back();
        size_t igual = linha.find('=');
        if (igual == std::string::npos) continue;
        std::string chave = linha.substr(0, igual), valor = linha.substr(igual + 1);
        auto c = F::Separa(valor);
        if (chave == "ligada") {
            estado.ligada = valor == "1";
        } else if (chave == "papel") {
            // Anything other than "sem" or "pouco" means there is paper.
            estado.papel = valor == "sem" ? 2 : valor == "pouco" ? 1 : 0;
        } else if (chave == "gaveta") {
            estado.gavetaAberta = valor == "1";
            // Stamped in the printer's own time, the system clock plus its offset, on closing as
            // well as on opening.
            estado.instanteGaveta = relogioSistema + estado.deslocamento;
        } else if (chave == "falha" && c.size() == 3) {
            // As the C++ control: a call number from 1 and an operation name.
            int64_t n = F::Inteiro(c[1], 0);
            // Checked before the cast, so a large number cannot wrap into a small one.
            if (c[0].empty() || n < 1 || n > UINT32_MAX) continue;
            estado.falhas.push_back(
                {c[0], static_cast<uint32_t>(n), static_cast<uint32_t>(F::Inteiro(c[2]))});
        } else if (chave == "atraso" && c.size() == 2) {
            int64_t ms = F::Inteiro(c[1], -1);
            if (c[0].empty() || ms < 0 || ms > 600000) continue;
            // One delay per operation: a new one replaces the old, and 0 just removes it.
            std::erase_if(estado.atrasos, [&](const auto& a) { return a.operacao == c[0]; });
            if (ms > 0) estado.atrasos.push_back({c[0], static_cast<uint32_t>(ms)});
        } else if (chave == "relogio" && c.size() == 2) {
            uint32_t data = static_cast<uint32_t>(F::Inteiro(c[0]));
            uint32_t hora = static_cast<uint32_t>(F::Inteiro(c[1]));
            if (!F::DataValida(data) || hora > 235959) continue;
            // The time is packed as HHMMSS: 143015 gives 14 hours, 30 minutes and 15 seconds,
            // 52215 seconds into the day.
            int64_t alvo = F::Dias(data) * 86400 + (hora / 10000) * 3600 +
                           ((hora / 100) % 100) * 60 + hora % 100;
            // Only the difference is stored, so the printer's clock keeps running from the time
            // set.
            estado.deslocamento = alvo - relogioSistema;
        } else if (chave == "limpaFalhas") {
            // The key still needs its "=", since lines without one are skipped above.
            estado.falhas.clear();
            estado.atrasos.clear();
        } else {
            continue;
        }
        mudou = true;
    }
    ArquivosSimulador::Remove(ArquivoControle());
    return mudou;
}

// A missing file is an empty tape and succeeds; one that exists but cannot be read fails. If a
// line is malformed, the documents before it stay in the list although the result is false.
bool ArmazemECF::LeMFD(std::vector<DocumentoMFD>& documentos) const {
    documentos.clear();
    std::string texto;
    if (!ArquivosSimulador::Le(ArquivoMFD(), texto))
        return !ArquivosSimulador::Existe(ArquivoMFD());
    size_t i = 0;
    while (i < texto.size()) {
        size_t f = texto.find('\n', i);
        if (f == std::string::npos) f = texto.size();
        DocumentoMFD d;
        if (!d.Desserializa(texto.substr(i, f - i))) return false;
        documentos.push_back(std::move(d));
        i = f + 1;
    }
    return true;
}
