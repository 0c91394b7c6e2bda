/*
 * Turns the kept printer state and its list of detail-tape documents into the contents of the
 * fiscal files, returned as strings. The COTEPE outputs are built by joining records: E01 and E02
 * come first, then the Z reductions and, for MFD and TDM, the documents. Records have no field
 * separators, so a field is found by its column alone and the small helpers here pad or cut values
 * to a fixed width. The mirror and the binary images skip that layout and copy stored text or raw
 * data. The object holds references to state, identity and documents, so these must outlive it.
 */
#include "simuladores/ecf/ArquivosFiscaisECF.h"

#include "simuladores/ecf/FormatoECF.h"

namespace {

using F = FormatoECF;

// Alphanumeric field: left-aligned, blank-padded, cut to the width.
std::string A(const std::string& s, size_t largura) {
    // Cutting comes before padding, so the result has exactly the given width: "F1" at width 7
    // gets five blanks, while a longer text loses its end. The width counts bytes.
    std::string r = s.substr(0, largura);
    r.resize(largura, ' ');
    return r;
}

// A number too long for its field loses its leading digits instead of pushing the later columns
// along: 1234567 at width 6 becomes 234567.
std::string Nn(uint64_t n, size_t largura) {
    std::string s = F::Numero(n, largura);
    return s.size() > largura ? s.substr(s.size() - largura) : s;
}

// Money in cents, zero-padded.
std::string V(CY v, size_t largura) { return F::ValorDigitos(v, 2, largura); }

// Strips punctuation before a tax number goes into its 14-column field: "00.000.000/0001-91"
// becomes 00000000000191. Cutting the punctuated form to 14 would lose the last digits.
std::string Digitos(const std::string& s) {
    std::string r;
    for (char c : s) {
        if (c >= '0' && c <= '9') r += c;
    }
    return r;
}

const char* kFim = "\r\n";


}  // namespace

std::string ArquivosFiscaisECF::Totalizador(const ItemECF& item) const {
    // Only letter T uses the index to pick a rate. The item comes from a stored coupon while the
    // rate table is the current one, so an index outside the table yields a plain "T" instead of a
    // lookup.
    bool valido = item.letra != 'T' ||
                  (item.aliquota >= 0 && static_cast<size_t>(item.aliquota) < e_.tot.aliquotas.size());
    return valido ? e_.tot.CodigoParcial(item.letra, item.aliquota, item.issqn) : "T";
}

// The date and hour are the moment of generation and appear only in the heading of Espelho; they
// play no part in choosing documents.
ArquivosFiscaisECF::ArquivosFiscaisECF(const EstadoECF& estado, const IdentidadeECF& identidade,
                                       const std::vector<DocumentoMFD>& documentos, uint32_t data,
                                       uint32_t hora)
    : e_(estado), id_(identidade), docs_(documentos), data_(data), hora_(hora) {}

// Gives 44 characters before a record's own fields: 3 for the register, 20 for the serial, one
// blank and 20 for the model.
std::string ArquivosFiscaisECF::Prefixo(const char* registro) const {
    return std::string(registro) + A(e_.numeroSerie, 20) + " " + A(id_.modelo, 20);
}

std::string ArquivosFiscaisECF::E01(const char* comando, uint32_t crzInicial, uint32_t crzFinal,
                                    uint32_t dataInicial, uint32_t dataFinal) const {
    // E01 doesn't use Prefixo because type and make stand between the serial and the model. Both
    // ranges are written each time; the caller passes zeros for the one that doesn't apply.
    return "E01" + A(e_.numeroSerie, 20) + " " + A(id_.tipo, 7) + A(id_.marca, 20) +
           A(id_.modelo, 20) + A(id_.versao, 10) + Nn(e_.dataSoftwareBasico, 8) +
           Nn(e_.horaSoftwareBasico, 6) + Nn(e_.numeroCaixa, 3) + A(Digitos(e_.cnpj), 14) +
           A(comando, 3) + Nn(crzInicial, 6) + Nn(crzFinal, 6) + Nn(dataInicial, 8) +
           Nn(dataFinal, 8) + A("01.00.00", 8) + A("AC1704 01.00.00", 15) + kFim;
}

std::string ArquivosFiscaisECF::E02() const {
    // The first header line serves as the company name and the remaining ones, joined by single
    // blanks, as the address. An empty header must be tested for before front() and leaves both
    // fields blank.
    std::string razao = e_.cabecalho.empty() ? std::string() : e_.cabecalho.front();
    std::string endereco;
    for (size_t i = 1; i < e_.cabecalho.size(); ++i) endereco += (i > 1 ? " " : "") + e_.cabecalho[i];
    return Prefixo("E02") + A(Digitos(e_.cnpj), 14) + A(e_.ie, 14) + A(razao, 40) +
           A(endereco, 120) + Nn(e_.dataSoftwareBasico, 8) + Nn(e_.horaSoftwareBasico, 6) +
           Nn(e_.cro, 6) + V(e_.tot.grandeTotal, 18) + "01" + kFim;
}

std::string ArquivosFiscaisECF::ReducoesZ(uint32_t inicio, uint32_t fim, bool porCRZ) const {
    std::string r;
    for (const auto& m : e_.memoriaFiscal) {
        const auto& z = m.z;
        uint32_t chave = porCRZ ? z.CRZ : z.DataMovimento;
        // Both ends of the range are included. The key is either a counter or a yyyymmdd date, so
        // the limits must be of the kind that porCRZ announces.
        if (chave < inicio || chave > fim) continue;
        r += Prefixo("E12") + "01" + Nn(z.CRZ, 6) + Nn(z.COO, 9) + Nn(z.CRO, 6) +
             Nn(z.DataMovimento, 8) + Nn(m.dataEmissao, 8) + Nn(m.horaEmissao, 6) +
             V(m.vendaBruta, 14) + (z.ModoReducao ? "S" : "N") + kFim;
        // Each E13 repeats the CRZ of the E12 above it, which ties the partial total to its
        // reduction. Totals of zero are written too.
        auto e13 = [&](const std::string& codigo, CY valor) {
            r += Prefixo("E13") + "01" + Nn(z.CRZ, 6) + A(codigo, 7) + V(valor, 13) + kFim;
        };
        for (size_t i = 0; i < z.QuantidadeAliquotas; ++i) {
            const auto& a = z.Aliquotas[i];
            // The code is the position counted from 1, the letter and the rate in hundredths of a
            // percent. CY stores values times 10,000, so a first rate of 18% is 180000, divided by
            // 100 gives 1800, and the code is 01T1800.
            e13(Nn(i + 1, 2) + (a.ISSQN ? "S" : "T") + Nn(static_cast<uint64_t>(a.Aliquota.int64 / 100), 4),
                a.Valor);
        }
        e13("F1", z.SubstituicaoICMS);
        e13("I1", z.IsencaoICMS);
        e13("N1", z.NaoIncidenciaICMS);
        e13("FS1", z.SubstituicaoISSQN);
        e13("IS1", z.IsencaoISSQN);
        e13("NS1", z.NaoIncidenciaISSQN);
        // The separate non-fiscal totals are added up because the file carries a single OPNF line
        // for all of them.
        CY naoFiscais{};
        for (size_t i = 0; i < z.QuantidadeNaoFiscais; ++i) Soma(naoFiscais, z.NaoFiscais[i].Valor);
        e13("OPNF", naoFiscais);
        e13("DT", z.DescontoICMS);
        e13("DS", z.DescontoISSQN);
        e13("AT", z.AcrescimoICMS);
        e13("AS", z.AcrescimoISSQN);
        e13("Can-T", z.CancelamentoICMS);
        e13("Can-S", z.CancelamentoISSQN);
    }
    return r;
}

std::string ArquivosFiscaisECF::Documentos(uint32_t inicio, uint32_t fim) const {
    std::string r;
    for (const auto& d : docs_) {
        // Selection goes by the movement date, not by the date of issue in d.data, so a document
        // follows the fiscal day it was booked under.
        if (d.dataMovimento < inicio || d.dataMovimento > fim) continue;
        if (d.tipo == "CF") {
            CupomECF c;
            // A coupon whose stored form can't be read back is left out whole, with no E14 and no
            // item or payment records.
            if (!c.Desserializa(d.cupom)) continue;
            // E14 puts CCF before COO, while E15 and E21 below put COO first; keep each order when
            // editing.
            r += Prefixo("E14") + "01" + Nn(c.ccf, 9) + Nn(c.coo, 9) + Nn(c.data, 8) +
                 V(c.Subtotal(), 14) + V(c.desconto, 13) + "V" + V(c.acrescimo, 13) + "V" +
                 V(c.Total(), 14) + (c.cancelado ? "S" : "N") + V(Cy(0), 13) + " " +
                 A(c.nome, 40) + A(Digitos(c.cpfCnpj), 14) + kFim;
            for (size_t i = 0; i < c.itens.size(); ++i) {
                const ItemECF& it = c.itens[i];
                // Quantity is written with three decimals in 7 digits, so 1.5 becomes 0001500. A
                // cancelled item stays listed with its full quantity and its Liquido() value
                // repeated in the cancellation fields. Otherwise these hold 7 and 13 zeros, the
                // same widths, so the columns after them don't move.
                r += Prefixo("E15") + "01" + Nn(c.coo, 9) + Nn(c.ccf, 9) + Nn(i + 1, 3) +
                     A(it.codigo, 14) + A(it.descricao, 100) +
                     F::ValorDigitos(it.quantidade, 3, 7) + A(it.unidade, 3) +
                     F::ValorDigitos(it.unitario, 2, 8) + V(it.desconto, 8) + V(Cy(0), 8) +
                     V(it.bruto, 14) +
                     A(Totalizador(it), 7) +
                     (it.cancelado ? "S" : "N") + (it.cancelado ? F::ValorDigitos(it.quantidade, 3, 7)
                                                                : std::string(7, '0')) +
                     (it.cancelado ? V(it.Liquido(), 13) : std::string(13, '0')) + V(Cy(0), 13) +
                     "T" + (it.producaoPropria ? "P" : "T") +
                     Nn(it.casasQuantidade, 1) + Nn(it.casasUnitario, 1) + kFim;
            }
            // When the coupon was cancelled, each payment is shown as reversed in full by
            // repeating its value in the last field.
            for (const auto& p : c.pagamentos) {
                r += Prefixo("E21") + "01" + Nn(c.coo, 9) + Nn(c.ccf, 9) + Nn(0, 6) + A(p.forma, 15) +
                     V(p.valor, 13) + (c.cancelado ? "S" : "N") +
                     (c.cancelado ? V(p.valor, 13) : std::string(13, '0')) + kFim;
            }
        } else {
            // Every type other than CF gets this one record. The CRZ field is filled for a Z
            // reduction (RZ) and is zero for the rest.
            r += Prefixo("E16") + "01" + Nn(d.coo, 9) + Nn(d.gnf, 6) + Nn(d.grg, 6) + Nn(d.cdc, 4) +
                 Nn(d.tipo == "RZ" ? d.crz : 0, 6) + A(d.tipo, 2) + Nn(d.data, 8) + Nn(d.hora, 6) +
                 kFim;
        }
    }
    return r;
}

std::string ArquivosFiscaisECF::LMFCotepe(uint32_t inicio, uint32_t fim, bool porCRZ) const {
    // Only the range in use reaches E01: with porCRZ and 5 to 9, the counters are 000005 and
    // 000009 and both dates are 00000000.
    uint32_t crzIni = porCRZ ? inicio : 0, crzFim = porCRZ ? fim : 0;
    uint32_t dIni = porCRZ ? 0 : inicio, dFim = porCRZ ? 0 : fim;
    return E01("LMF", crzIni, crzFim, dIni, dFim) + E02() + ReducoesZ(inicio, fim, porCRZ);
}

std::string ArquivosFiscaisECF::MFDCotepe(uint32_t inicio, uint32_t fim) const {
    return E01("MFD", 0, 0, inicio, fim) + E02() + ReducoesZ(inicio, fim, false) +
           Documentos(inicio, fim);
}

// The body matches MFDCotepe; only the command name in E01 tells the two files apart.
std::string ArquivosFiscaisECF::TDMCotepe(uint32_t inicio, uint32_t fim) const {
    return E01("TDM", 0, 0, inicio, fim) + E02() + ReducoesZ(inicio, fim, false) +
           Documentos(inicio, fim);
}

std::string ArquivosFiscaisECF::Espelho(uint32_t inicio, uint32_t fim, bool porCOO) const {
    std::string r = F::Centro("ESPELHO DA MEMÓRIA DE FITA-DETALHE");
    r += F::Linha("ECF: " + e_.numeroSerie, F::Data(data_) + " " + F::Hora(hora_));
    r += F::Linha(porCOO ? "COO inicial: " + Nn(inicio, 6) : "Data inicial: " + F::Data(inicio),
                  porCOO ? "COO final: " + Nn(fim, 6) : "Data final: " + F::Data(fim));
    r += F::Separador('=');
    for (const auto& d : docs_) {
        uint32_t chave = porCOO ? d.coo : d.dataMovimento;
        if (chave < inicio || chave > fim) continue;
        // The text saved at printing time is copied unchanged, so the mirror doesn't depend on the
        // present header or rates.
        r += d.texto;
    }
    return r;
}

std::string ArquivosFiscaisECF::LMFBinario() const {
    std::string r = "VBLMF001";
    r += std::string(reinterpret_cast<const char*>(&e_.dataSoftwareBasico), 4);
    for (const auto& m : e_.memoriaFiscal) {
        // The reduction is copied as it lies in memory, followed by 4, 4 and 8 bytes. Field order,
        // padding and byte order are therefore part of the file format, and a change to that
        // structure changes the file.
        r.append(reinterpret_cast<const char*>(&m.z), sizeof m.z);
        r.append(reinterpret_cast<const char*>(&m.dataEmissao), 4);
        r.append(reinterpret_cast<const char*>(&m.horaEmissao), 4);
        r.append(reinterpret_cast<const char*>(&m.vendaBruta.int64), 8);
    }
    return r;
}

std::string ArquivosFiscaisECF::MFDBinario() const {
    std::string r = "VBMFD001\n";
    // Documents are divided by a bare LF, unlike the CR LF of the text records, and none is
    // filtered out.
    for (const auto& d : docs_) r += d.Serializa() + "\n";
    return r;
}
