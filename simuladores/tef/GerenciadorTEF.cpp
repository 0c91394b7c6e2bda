/*
 * Plays the card manager's side of a file exchange with a till. Each Processa step takes new
 * controls, writes queued files, serves at most one request and writes again, so an answer
 * normally leaves in the step that read its request. Requests go from AtendeRequisicao through
 * Interpreta and TomaUmaVez to Resposta, which also records approvals in livro_; the results enter
 * fila_, which EscrevePendentes empties strictly in order. Lasting controls sit in recusa_, vias_
 * and descontoCentavos_, single-use ones in umaVez_. Inicia must succeed before the first
 * Processa, since it prepares the folders and loads the ledger.
 */
#include "simuladores/tef/GerenciadorTEF.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "plataforma/ArquivoTroca.h"
#include "plataforma/Relogio.h"
#include "plataforma/SistemaArquivos.h"

namespace {

// The same limit applies when Inicia reads back a response kept from an earlier run, so it must
// also leave room for what Resposta builds.
constexpr size_t kTamanhoMaximoPedido = 64 * 1024;
// The card every approval is made with; receipts show only its last digits.
const char kCartao[] = "4111111111111111";
const char kRede[] = "SIMULADA";

// Needs at least four characters, or size() - 4 wraps around. The 16-digit number above gives
// twelve asterisks and "1111".
std::string Mascara(const std::string& cartao) {
    return std::string(cartao.size() - 4, '*') + cartao.substr(cartao.size() - 4);
}

// Linha(29, 1, "x") gives "029-001 = x". Even two five-digit numbers fit: 5 + 1 + 5 + 3 characters
// and the terminator take 15 of the 16 bytes.
std::string Linha(uint16_t campo, uint16_t indice, const std::string& valor) {
    char prefixo[16];
    std::snprintf(prefixo, sizeof prefixo, "%03u-%03u = ", campo, indice);
    return prefixo + valor;
}

std::string Junta(const std::vector<std::string>& linhas) {
    std::string texto;
    for (const std::string& l : linhas) texto += l + "\r\n";
    return texto;
}

bool Digitos(const std::string& texto, size_t minimo, size_t maximo) {
    if (texto.size() < minimo || texto.size() > maximo) return false;
    for (char c : texto)
        if (c < '0' || c > '9') return false;
    return true;
}

// Text that is not 1 to 15 digits counts as 0, so a caller that must tell a bad value from a real
// zero asks Digitos itself. Fifteen digits stay well inside int64_t.
int64_t Centavos(const std::string& texto) {
    return Digitos(texto, 1, 15) ? std::atoll(texto.c_str()) : 0;
}

// The day as one number: 14 December 2026 gives 20260000 + 1200 + 14 = 20261214, the form handed
// to the ledger.
uint32_t Hoje() {
    const DataHora agora = Relogio::Atual().Agora();
    return static_cast<uint32_t>(agora.ano * 10000 + agora.mes * 100 + agora.dia);
}

// 1250 gives "12,50" and 1005 gives "10,05". Meant for values from 0 up: a negative one would
// bring a minus sign into the cents.
std::string Reais(int64_t centavos) {
    char texto[40];
    std::snprintf(texto, sizeof texto, "%lld,%02lld", static_cast<long long>(centavos / 100),
                  static_cast<long long>(centavos % 100));
    return texto;
}

}  // namespace

// livro_ is built from configuracao_ because the parameter has been moved from by then; this
// relies on configuracao_ being declared before livro_ in the class.
GerenciadorTEF::GerenciadorTEF(ConfiguracaoTEF configuracao)
    : configuracao_(std::move(configuracao)), livro_(configuracao_.estado) {}

bool GerenciadorTEF::Inicia() {
    if (!arquivotroca::PastaPrivada(configuracao_.estado) ||
        !arquivotroca::PastaPrivada(configuracao_.estado + "/rejeitados") || !livro_.Carrega()) {
        return false;
    }
    // A response owed since a stop after its status.
    const std::string pendente = configuracao_.estado + "/pendente.001";
    std::string conteudo;
    if (arquivotroca::Le(pendente, static_cast<uint32_t>(::getuid()), &conteudo,
                         kTamanhoMaximoPedido) == arquivotroca::Leitura::lido) {
        // Queued before any request is read, so it leaves ahead of newer answers. Once its file is
        // removed the response exists only in fila_.
        fila_.push_back({configuracao_.resposta + "/intpos.001", conteudo, false});
        sistemaarquivos::RemoveArquivo(pendente);
        Registra("resposta pendente retomada");
    }
    return true;
}

void GerenciadorTEF::Registra(const std::string& linha) {
    const DataHora agora = Relogio::Atual().Agora();
    char carimbo[32];
    std::snprintf(carimbo, sizeof carimbo, "%02d/%02d/%04d %02d:%02d:%02d ", agora.dia, agora.mes,
                  agora.ano, agora.hora, agora.minuto, agora.segundo);
    sistemaarquivos::Acrescenta(configuracao_.estado + "/vbtef.log", carimbo + linha + "\n", 0600,
                                false);
}

bool GerenciadorTEF::Escreve(const std::string& caminho, const std::string& conteudo) {
    // Whole or not at all, under a name the till never looks at.
    const std::string pasta = caminho.substr(0, caminho.rfind('/'));
    // The temporary file is made in the target's own folder so that the rename stays within one
    // file system. caminho must therefore contain a '/'.
    const std::string temporario = sistemaarquivos::CriaArquivoUnico(pasta + "/.vbtef-", ".tmp");
    if (temporario.empty()) return false;
    if (arquivotroca::Grava(temporario, conteudo, 0600) != 0 ||
        arquivotroca::Renomeia(temporario, caminho) != 0) {
        sistemaarquivos::RemoveArquivo(temporario);
        return false;
    }
    return true;
}

void GerenciadorTEF::AplicaControles() {
    std::vector<std::string> linhas;
    if (!ControleGerenciadorTEF::Retira(configuracao_.estado, linhas)) return;
    for (const std::string& linha : linhas) {
        std::string acao = linha, valor, comando;
        // '@' is cut first so that the value does not carry the command along: "sem_campo=27@CRT"
        // splits into sem_campo, 27 and CRT.
        const size_t arroba = acao.find('@');
        if (arroba != std::string::npos) {
            comando = acao.substr(arroba + 1);
            acao.resize(arroba);
        }
        const size_t igual = acao.find('=');
        if (igual != std::string::npos) {
            valor = acao.substr(igual + 1);
            acao.resize(igual);
        }
        if (acao == "modo") {
            // Lasting settings fall back instead of failing: any mode but "recusa" approves, an
            // unknown vias value means two copies, and a discount that is not a number becomes 0.
            // They hold until another line changes them.
            recusa_ = valor == "recusa";
        } else if (acao == "vias") {
            vias_ = valor == "unica"      ? ControleGerenciadorTEF::Vias::unica
                    : valor == "reduzido" ? ControleGerenciadorTEF::Vias::reduzido
                                          : ControleGerenciadorTEF::Vias::duas;
        } else if (acao == "desconto") {
            descontoCentavos_ = Centavos(valor);
        } else if (acao == "sem_status" || acao == "sem_resposta" || acao == "descarta" ||
                   acao == "id_errado" || acao == "para_apos_status" || acao == "truncada" ||
                   acao == "linha_malformada" || acao == "sem_campo" || acao == "tipo99") {
            umaVez_.push_back({acao, valor, comando});
        } else if (acao == "cancela_venda" || acao == "cancela_da_lista") {
            // The operator's choice at the administrative menu: it answers
            // the next ADM.
            umaVez_.push_back({acao, valor, "ADM"});
        } else {
            Registra("controle desconhecido ignorado");
        }
    }
}

// Hands over all the controls that fit, not just the first, and keeps the rest in order. With
// "truncada" and "sem_status@CNF" waiting, a CRT takes the first and leaves the second. A CNF
// would take both, although truncada has no effect on it.
std::vector<GerenciadorTEF::UmaVez> GerenciadorTEF::TomaUmaVez(const std::string& comando) {
    std::vector<UmaVez> tomados, restantes;
    for (const UmaVez& u : umaVez_) {
        const bool serve = u.comando.empty() ? comando != "ATV" : u.comando == comando;
        (serve ? tomados : restantes).push_back(u);
    }
    umaVez_ = restantes;
    return tomados;
}

void GerenciadorTEF::EscrevePendentes() {
    while (!fila_.empty()) {
        const Escrita& e = fila_.front();
        // A blocked or failed head holds back everything behind it and is tried again at the next
        // step. This keeps a status ahead of its response, and keeps a wrong-numbered file in
        // place until the till has removed it.
        if (e.aposRemocao && arquivotroca::Existe(e.caminho)) return;
        if (!Escreve(e.caminho, e.conteudo)) return;
        fila_.pop_front();
    }
}

bool GerenciadorTEF::Processa() {
    if (parado_) return false;
    AplicaControles();
    EscrevePendentes();
    AtendeRequisicao();
    EscrevePendentes();
    return !parado_;
}

// Splits the text into lines, demands the end line, then checks the shape of each line, the
// command and the identification. On false, motivo holds the reason for the log and pedido may be
// partly filled.
bool GerenciadorTEF::Interpreta(const std::string& texto, Pedido& pedido,
                                std::string& motivo) const {
    std::vector<std::string> linhas;
    size_t inicio = 0;
    while (inicio < texto.size()) {
        size_t fim = texto.find('\n', inicio);
        if (fim == std::string::npos) fim = texto.size();
        std::string linha = texto.substr(inicio, fim - inicio);
        if (!linha.empty() && linha.back() == '\r') linha.pop_back();
        linhas.push_back(linha);
        inicio = fim + 1;
    }
    // The end line must come last, exactly as written: a request cut short lacks it, and a blank
    // line after it also fails.
    if (linhas.empty() || linhas.back() != "999-999 = 0") {
        motivo = "sem a linha final";
        return false;
    }
    for (const std::string& linha : linhas) {
        // "nnn-nnn = value", nothing looser.
        if (linha.size() < 10 || !Digitos(linha.substr(0, 3), 3, 3) || linha[3] != '-' ||
            !Digitos(linha.substr(4, 3), 3, 3) || linha.compare(7, 3, " = ") != 0) {
            motivo = "linha fora do formato";
            return false;
        }
        const uint16_t campo = static_cast<uint16_t>(std::atoi(linha.substr(0, 3).c_str()));
        // Lines with another index are checked for shape but not kept. A field given twice keeps
        // its last value, and "001-000 = " is a valid line with an empty value.
        if (linha.compare(4, 3, "000") == 0) pedido.campos[campo] = linha.substr(10);
    }
    pedido.comando = pedido.campos.count(0) ? pedido.campos[0] : "";
    pedido.identificacao = pedido.campos.count(1) ? pedido.campos[1] : "";
    static const char* const kComandos[] = {"ATV", "ADM", "CRT", "CNC", "CHQ", "CNF", "NCN"};
    bool conhecido = false;
    for (const char* c : kComandos) conhecido = conhecido || pedido.comando == c;
    if (!conhecido) {
        motivo = "comando desconhecido";
        return false;
    }
    // Ten digits can exceed 32 bits, hence atoll where the number is used.
    if (!Digitos(pedido.identificacao, 1, 10)) {
        motivo = "identificacao invalida";
        return false;
    }
    return true;
}

void GerenciadorTEF::Rejeita(const std::string& caminho, const std::string& motivo) {
    const std::string destino = configuracao_.estado + "/rejeitados/pedido-" +
                                std::to_string(::getpid()) + "-" + std::to_string(++rejeitados_) +
                                ".txt";
    // If the move fails the request is deleted, or the next step would find and reject the same
    // file again.
    if (arquivotroca::Renomeia(caminho, destino) != 0) sistemaarquivos::RemoveArquivo(caminho);
    Registra("requisicao rejeitada: " + motivo);
}

std::vector<std::string> GerenciadorTEF::Comprovante(const std::string& titulo, int64_t centavos,
                                                     const std::string& nsu) const {
    return {titulo, std::string("REDE: ") + kRede, "CARTAO: " + Mascara(kCartao),
            "VALOR: R$ " + Reais(centavos), "NSU: " + nsu};
}

// Builds the answer lines for ADM, CRT, CNC and CHQ. An approval other than CHQ also enters the
// ledger, so call it once per request. The steps depend on their order: settle which sale is
// meant, decide on refusal, record, write the fields, apply the line controls, close with the end
// line.
std::vector<std::string> GerenciadorTEF::Resposta(const Pedido& pedido,
                                                  const std::vector<UmaVez>& controles) {
    auto tem = [&](const char* acao) {
        for (const UmaVez& u : controles)
            if (u.acao == acao) return true;
        return false;
    };
    const std::string& comando = pedido.comando;
    std::vector<std::string> r = {Linha(0, 0, comando), Linha(1, 0, pedido.identificacao)};
    auto campo = [&](uint16_t n) {
        auto i = pedido.campos.find(n);
        return i == pedido.campos.end() ? std::string() : i->second;
    };
    int64_t centavos = Centavos(campo(3));

    // The sale a cancellation undoes: a CNC names it; at the administrative
    // menu the operator types its NSU and value, or picks it from the day's
    // list.
    std::string original = comando == "CNC" ? campo(12) : std::string();
    bool cancelamento = comando == "CNC";
    std::string recusa;
    // The first reason found wins: the lasting refusal, then a value that differs, then the
    // ledger's own rule.
    if (recusa_) recusa = "TRANSACAO NEGADA";
    for (const UmaVez& u : controles) {
        if (u.acao != "cancela_venda" && u.acao != "cancela_da_lista") continue;
        cancelamento = true;
        const LivroTEF::Lancamento* venda = nullptr;
        if (u.acao == "cancela_venda") {
            const size_t dois = u.valor.find(':');
            venda = livro_.Busca(u.valor.substr(0, dois));
            // Only a sale that was found has its value compared. Digitos is asked as well because
            // Centavos would turn bad text into 0.
            if (venda != nullptr &&
                (dois == std::string::npos || !Digitos(u.valor.substr(dois + 1), 1, 15) ||
                 Centavos(u.valor.substr(dois + 1)) != venda->valorCentavos)) {
                if (recusa.empty()) recusa = "VALOR NAO CONFERE";
            }
        } else {
            const std::vector<LivroTEF::Lancamento> vendas = livro_.VendasDoDia(Hoje());
            const int64_t n = Digitos(u.valor, 1, 9) ? std::atoll(u.valor.c_str()) : 0;
            // n counts from 1, so the first sale is vendas[0]. It is looked up again in livro_
            // because vendas ends with this block and a pointer into it would dangle.
            if (n >= 1 && n <= static_cast<int64_t>(vendas.size()))
                venda = livro_.Busca(vendas[static_cast<size_t>(n - 1)].nsu);
        }
        if (venda != nullptr) {
            original = venda->nsu;
            centavos = venda->valorCentavos;
        }
    }
    if (recusa.empty() && cancelamento && !livro_.PodeCancelar(original))
        recusa = "CANCELAMENTO NAO PERMITIDO";
    if (!recusa.empty()) {
        r.push_back(Linha(9, 0, "5"));
        r.push_back(Linha(10, 0, kRede));
        r.push_back(Linha(30, 0, recusa));
        r.push_back(Linha(999, 999, "0"));
        Registra(comando + " " + pedido.identificacao + " recusada");
        return r;
    }

    // A cheque gets its own short answer: no NSU, no receipt and no ledger entry.
    if (comando == "CHQ") {
        r.push_back(Linha(3, 0, campo(3)));
        r.push_back(Linha(9, 0, "0"));
        r.push_back(Linha(30, 0, "CHEQUE APROVADO"));
        r.push_back(Linha(32, 0, "AUT" + pedido.identificacao));
        r.push_back(Linha(999, 999, "0"));
        Registra("CHQ " + pedido.identificacao + " aprovada");
        return r;
    }

    int64_t desconto = comando == "CRT" ? descontoCentavos_ : 0;
    // A discount above the sale's value is dropped, not capped: 250 off 1250 charges 1000, while
    // 250 off 200 charges the full 200.
    if (desconto > centavos) desconto = 0;
    const std::string nsu = livro_.Aprova(comando, std::atoll(pedido.identificacao.c_str()),
                                          centavos - desconto, original, Hoje());
    livro_.Grava();
    Registra(comando + " " + pedido.identificacao + " aprovada NSU " + nsu);

    const DataHora agora = Relogio::Atual().Agora();
    char data[16], hora[16];
    std::snprintf(data, sizeof data, "%02d%02d%04d", agora.dia, agora.mes, agora.ano);
    std::snprintf(hora, sizeof hora, "%02d%02d%02d", agora.hora, agora.minuto, agora.segundo);
    if (!campo(2).empty()) r.push_back(Linha(2, 0, campo(2)));
    r.push_back(Linha(3, 0, std::to_string(centavos - desconto)));
    r.push_back(Linha(9, 0, "0"));
    r.push_back(Linha(10, 0, kRede));
    r.push_back(Linha(11, 0, tem("tipo99") ? "99" : "10"));
    r.push_back(Linha(12, 0, nsu));
    r.push_back(Linha(13, 0, "A" + nsu));
    r.push_back(Linha(22, 0, data));
    r.push_back(Linha(23, 0, hora));
    r.push_back(Linha(27, 0, "CTRL" + nsu));
    std::vector<std::string> via =
        Comprovante(cancelamento ? "CANCELAMENTO TEF SIMULADO" : "COMPROVANTE TEF SIMULADO",
                    centavos - desconto, nsu);
    if (cancelamento) via.push_back("VENDA CANCELADA NSU: " + original);
    const int n = static_cast<int>(via.size());
    if (vias_ == ControleGerenciadorTEF::Vias::unica) {
        r.push_back(Linha(28, 1, "0"));
        for (int i = 0; i < n; ++i) r.push_back(Linha(29, static_cast<uint16_t>(i + 1), via[i]));
    } else {
        r.push_back(Linha(28, 1, std::to_string(n)));
        for (int i = 0; i < n; ++i)
            r.push_back(Linha(29, static_cast<uint16_t>(i + 1), via[i] + " - CLIENTE"));
        // Store lines carry on in the same field: with a five-line receipt the customer copy has
        // indices 1 to 5 and the store copy 6 to 10, while 028-001 gives the length of one copy.
        for (int i = 0; i < n; ++i)
            r.push_back(Linha(29, static_cast<uint16_t>(n + i + 1), via[i] + " - LOJA"));
        if (vias_ == ControleGerenciadorTEF::Vias::reduzido)
            r.push_back(
                Linha(711, 0, "TEF " + Mascara(kCartao) + " R$ " + Reais(centavos - desconto)));
    }
    r.push_back(Linha(
        30, 0, cancelamento ? "CANCELAMENTO APROVADO NSU " + original : "TRANSACAO APROVADA"));
    r.push_back(Linha(40, 0, "CARTAO SIMULADO"));
    if (desconto != 0) {
        r.push_back(Linha(707, 0, std::to_string(centavos)));
        r.push_back(Linha(709, 0, std::to_string(desconto)));
    }
    if (tem("linha_malformada")) {
        r.push_back("712-000");
        r.push_back("71");
        r.push_back("7");
        r.push_back("  5 -");
    }
    for (const UmaVez& u : controles) {
        if (u.acao != "sem_campo") continue;
        char prefixo[8];
        // The dash makes the prefix match the whole field number at any index: 29 becomes "029-"
        // and takes out all receipt lines.
        std::snprintf(prefixo, sizeof prefixo, "%03d-", std::atoi(u.valor.c_str()));
        std::vector<std::string> sem;
        for (const std::string& l : r)
            if (l.compare(0, 4, prefixo) != 0) sem.push_back(l);
        r = sem;
    }
    // Added after the removals, so sem_campo cannot take the end line away.
    r.push_back(Linha(999, 999, "0"));
    return r;
}

void GerenciadorTEF::AtendeRequisicao() {
    const std::string caminho = configuracao_.requisicao + "/intpos.001";
    // The controls are read again once the request is seen: relying on the earlier read in
    // Processa could miss one written just before the request arrived.
    if (!arquivotroca::Existe(caminho)) return;
    // Controls written before the request count for it.
    AplicaControles();
    std::string texto;
    const arquivotroca::Leitura leitura =
        arquivotroca::Le(caminho, static_cast<uint32_t>(::getuid()), &texto, kTamanhoMaximoPedido);
    if (leitura == arquivotroca::Leitura::ausente) return;
    Pedido pedido;
    std::string motivo = "arquivo recusado";
    if (leitura != arquivotroca::Leitura::lido || !Interpreta(texto, pedido, motivo)) {
        Rejeita(caminho, motivo);
        return;
    }
    // Removed before answering, so that the next step does not serve it a second time.
    sistemaarquivos::RemoveArquivo(caminho);
    const std::vector<UmaVez> controles = TomaUmaVez(pedido.comando);
    auto tem = [&](const char* acao, const char* valor = nullptr) {
        for (const UmaVez& u : controles)
            if (u.acao == acao && (valor == nullptr || u.valor == valor)) return true;
        return false;
    };
    // Both end before the ledger is touched: a dropped CNF leaves the approval pending.
    if (tem("descarta") || tem("sem_status")) {
        Registra(pedido.comando + " " + pedido.identificacao + " sem resposta (controle)");
        return;
    }

    const std::string status = configuracao_.resposta + "/intpos.sts";
    const std::string resposta = configuracao_.resposta + "/intpos.001";
    const std::string textoStatus = Junta(
        {Linha(0, 0, pedido.comando), Linha(1, 0, pedido.identificacao), Linha(999, 999, "0")});
    if (tem("id_errado", "status")) {
        const std::string outro = std::to_string(std::atoll(pedido.identificacao.c_str()) + 1);
        fila_.push_back(
            {status, Junta({Linha(0, 0, pedido.comando), Linha(1, 0, outro), Linha(999, 999, "0")}),
             false});
        // Waits until the till removes the first status, as both use the same name. Identification
        // 41 is thus answered as 42, then as 41.
        fila_.push_back({status, textoStatus, true});
    } else {
        fila_.push_back({status, textoStatus, false});
    }

    // The status is already queued, so it goes out even when the ledger changes nothing, as with
    // an NCN for a confirmed sale.
    if (pedido.comando == "CNF" || pedido.comando == "NCN") {
        const std::string nsu = pedido.campos.count(12) ? pedido.campos[12] : "";
        const bool mudou = pedido.comando == "CNF" ? livro_.Confirma(nsu) : livro_.Desfaz(nsu);
        if (mudou) livro_.Grava();
        Registra(pedido.comando + " " + pedido.identificacao +
                 (mudou ? " aplicada" : " sem efeito"));
        return;
    }
    // sem_resposta leaves before Resposta runs, so the ledger gets no approval for it.
    if (pedido.comando == "ATV" || tem("sem_resposta")) return;

    const std::vector<std::string> linhas = Resposta(pedido, controles);
    std::string conteudo = Junta(linhas);
    // Twenty bytes: the end line with its CRLF is 13, and the other 7 take the CRLF and five
    // characters of the line before, so "CARTAO SIMULADO" becomes "CARTAO SIM".
    if (tem("truncada")) {
        // Cut in the middle of its last lines, as a writer that died.
        conteudo.resize(conteudo.size() - 20);
    }
    if (tem("para_apos_status")) {
        // The response is written to the state folder before the status is let out, and Inicia
        // queues it at the next start; the ledger already holds the approval.
        Escreve(configuracao_.estado + "/pendente.001", conteudo);
        EscrevePendentes();
        Registra("parado apos o status");
        parado_ = true;
        return;
    }
    if (tem("id_errado", "resposta")) {
        std::vector<std::string> outra = linhas;
        outra[1] = Linha(1, 0, std::to_string(std::atoll(pedido.identificacao.c_str()) + 1));
        fila_.push_back({resposta, Junta(outra), false});
        fila_.push_back({resposta, conteudo, true});
    } else {
        fila_.push_back({resposta, conteudo, false});
    }
}
