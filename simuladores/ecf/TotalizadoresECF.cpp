/*
 * Accumulates the amounts and counters of a printer's day and copies them into the Z record.
 * Parcial hands out the total an item adds to, while NomeParcial and CodigoParcial give the text
 * for the same letter and rate position. PreencheReducaoZ has to run before ZeraDia, which wipes
 * the values it copies. Padrao fills a new object with its first rates, forms and names. Overflow
 * in a sum is noted in a flag kept per thread and read through EstouroECF.
 */
#include "simuladores/ecf/TotalizadoresECF.h"

#include <cstdio>

#include "simuladores/ecf/FormatoECF.h"

CY& TotalizadoresECF::Parcial(char letra, int aliquota, bool issqn) {
    int i = issqn ? ISSQN : ICMS;
    switch (letra) {
        case 'F':
            return substituicao[i];
        case 'I':
            return isencao[i];
        case 'N':
            return naoIncidencia[i];
        default:
            return aliquotas.at(static_cast<size_t>(aliquota)).total;
    }
}

std::string TotalizadoresECF::NomeParcial(char letra, int aliquota, bool issqn) const {
    if (letra == 'F' || letra == 'I' || letra == 'N') {
        return std::string(1, letra) + (issqn ? "S1" : "1");
    }
    const AliquotaECF& a = aliquotas.at(static_cast<size_t>(aliquota));
    std::string v = FormatoECF::Valor(a.aliquota, 2);
    // Pads to five characters so that one-digit rates line up: "7,00" becomes "07,00" and the name
    // "T07,00%".
    if (v.size() < 5) v.insert(0, 5 - v.size(), '0');
    return std::string(a.issqn ? "S" : "T") + v + "%";
}

std::string TotalizadoresECF::CodigoParcial(char letra, int aliquota, bool issqn) const {
    if (letra == 'F' || letra == 'I' || letra == 'N') {
        return std::string(1, letra) + (issqn ? "S1" : "1");
    }
    const AliquotaECF& a = aliquotas.at(static_cast<size_t>(aliquota));
    char b[48];
    // The position is printed from 1, and the rate drops from ten-thousandths to hundredths of a
    // percent: index 0 with 180000 gives 180000 / 100 = 1800, hence "01T1800".
    std::snprintf(b, sizeof b, "%02d%c%04lld", aliquota + 1, a.issqn ? 'S' : 'T',
                  static_cast<long long>(a.aliquota.int64 / 100));
    return b;
}

int TotalizadoresECF::ProcuraForma(const std::string& nome) const {
    // Only the name searched for is cut to kTamanhoNomeForma; stored names are compared as they
    // are, so they must respect that limit to be found. With duplicates the first position wins.
    std::string n = nome.substr(0, kTamanhoNomeForma);
    for (size_t i = 0; i < formas.size(); ++i) {
        if (FormatoECF::IguaisSemCaixa(formas[i].nome, n)) return static_cast<int>(i);
    }
    return -1;
}

// Clears amounts and counters but keeps the programmed rates, forms and names, so positions held
// elsewhere stay valid.
void TotalizadoresECF::ZeraDia() {
    for (auto& a : aliquotas) a.total = {};
    for (auto& f : formas) f.total = {};
    for (auto& n : naoFiscais) {
        n.total = {};
        n.contador = 0;
    }
    for (auto& r : relatorios) r.contador = 0;
    vendaBruta = {};
    troco = {};
    for (int i = 0; i < 2; ++i) isencao[i] = naoIncidencia[i] = substituicao[i] = {};
    // These have a third, non-fiscal slot, which the exempt, not-taxed and substitution totals
    // above lack.
    for (int i = 0; i < 3; ++i) desconto[i] = acrescimo[i] = cancelamento[i] = {};
    cfc = cfd = ncn = ccdc = cic = 0;
}

// Each list is cut to a limit and the stored quantity is the number really copied. Record entries
// past that quantity are not written, so they keep whatever the caller had in them.
void TotalizadoresECF::PreencheReducaoZ(REG_VBDRIVER_DADOS_ULTIMA_REDUCAO_Z& z) const {
    size_t na = aliquotas.size() < kMaxAliquotas ? aliquotas.size() : kMaxAliquotas;
    for (size_t i = 0; i < na; ++i) {
        z.Aliquotas[i].Aliquota = aliquotas[i].aliquota;
        z.Aliquotas[i].Valor = aliquotas[i].total;
        z.Aliquotas[i].ISSQN = aliquotas[i].issqn ? 1 : 0;
    }
    z.QuantidadeAliquotas = static_cast<uint16_t>(na);
    size_t nn = naoFiscais.size() < 28 ? naoFiscais.size() : 28;
    for (size_t i = 0; i < nn; ++i) {
        z.NaoFiscais[i].Valor = naoFiscais[i].total;
        FormatoECF::Copia(z.NaoFiscais[i].Descricao, sizeof z.NaoFiscais[i].Descricao - 1,
                          naoFiscais[i].nome);
        if (i < 30) z.CON[i] = naoFiscais[i].contador;
    }
    z.QuantidadeNaoFiscais = static_cast<uint16_t>(nn);
    z.QuantidadeCON = static_cast<uint16_t>(nn < 30 ? nn : 30);
    size_t nr = relatorios.size() < 30 ? relatorios.size() : 30;
    for (size_t i = 0; i < nr; ++i) z.CER[i] = relatorios[i].contador;
    z.QuantidadeCER = static_cast<uint16_t>(nr);
    z.GrandeTotal = grandeTotal;
    z.IsencaoICMS = isencao[ICMS];
    z.IsencaoISSQN = isencao[ISSQN];
    z.NaoIncidenciaICMS = naoIncidencia[ICMS];
    z.NaoIncidenciaISSQN = naoIncidencia[ISSQN];
    z.SubstituicaoICMS = substituicao[ICMS];
    z.SubstituicaoISSQN = substituicao[ISSQN];
    z.DescontoICMS = desconto[ICMS];
    z.DescontoISSQN = desconto[ISSQN];
    z.DescontoNaoFiscal = desconto[NaoFiscal];
    z.AcrescimoICMS = acrescimo[ICMS];
    z.AcrescimoISSQN = acrescimo[ISSQN];
    z.AcrescimoNaoFiscal = acrescimo[NaoFiscal];
    z.CancelamentoICMS = cancelamento[ICMS];
    z.CancelamentoISSQN = cancelamento[ISSQN];
    z.CancelamentoNaoFiscal = cancelamento[NaoFiscal];
    z.CFC = cfc;
    z.CFD = cfd;
    z.NCN = ncn;
    z.CCDC = ccdc;
    z.CIC = cic;
}

// Adds only the partial totals; discounts, surcharges and cancellations are not applied here. On
// overflow Soma leaves a wrapped value and sets the flag, so the result means something only while
// EstouroECF::Houve() is false.
CY TotalizadoresECF::VendaLiquida() const {
    CY r{};
    for (const auto& a : aliquotas) Soma(r, a.total);
    for (int i = 0; i < 2; ++i) {
        Soma(r, isencao[i]);
        Soma(r, naoIncidencia[i]);
        Soma(r, substituicao[i]);
    }
    return r;
}

// Appends without clearing, so it expects an empty object; a second call would duplicate every
// entry.
void TotalizadoresECF::Padrao(TotalizadoresECF& t) {
    // What the technician programs into a new printer of the demo shop.
    auto aliquota = [&](int64_t percentual, bool issqn) {
        AliquotaECF a;
        // The argument is in hundredths of a percent and the field in ten-thousandths: 1800 * 100
        // = 180000, which is 18%.
        a.aliquota = Cy(percentual * 100);
        a.issqn = issqn;
        // Taken before push_back, so size() + 1 is the new rate's own position: 1 for the first, 5
        // for the ISSQN one.
        a.codigo = std::string(issqn ? "S" : "T") + FormatoECF::Numero(t.aliquotas.size() + 1, 2);
        t.aliquotas.push_back(a);
    };
    aliquota(1800, false);
    aliquota(1200, false);
    aliquota(700, false);
    aliquota(2500, false);
    aliquota(500, true);
    t.formas.push_back({"Dinheiro", false, {}});
    // The order matters: kSuprimento (0) and kSangria (1) are positions in this list.
    t.naoFiscais.push_back({"Suprimento", {}, 0});
    t.naoFiscais.push_back({"Sangria", {}, 0});
    for (const char* nome : {"Geral", "DAV", "DAV-OS", "DAV EMITIDOS", "MEIOS DE PAGTO",
                             "IDENT. PAF-ECF", "PROMISSÓRIA", "PARAM. CONFIG.", "TEF"}) {
        t.relatorios.push_back({nome, 0});
    }
}

namespace {
// Stays set until Limpa, so it must be cleared before a command and read after it, on the same
// thread that did the sums.
thread_local bool g_estouro = false;
}  // namespace

void EstouroECF::Limpa() { g_estouro = false; }
void EstouroECF::Marca() { g_estouro = true; }
bool EstouroECF::Houve() { return g_estouro; }
