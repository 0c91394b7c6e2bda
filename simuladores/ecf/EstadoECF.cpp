/*
 * Turns the printer's state into text and back, and works out a coupon's sums. The state is a
 * series of "name=value" lines, with repeated names for lists, and records are joined fields that
 * may themselves hold joined records. Fields are known by position alone, so a writer and its
 * reader must change together. The scheme depends on Junta and Separa keeping separators and line
 * breaks inside a field apart from the real ones, since coupon texts are stored this way.
 */
#include "simuladores/ecf/EstadoECF.h"

#include <map>

#include "simuladores/ecf/FormatoECF.h"

namespace {

using F = FormatoECF;

std::string N(int64_t v) { return std::to_string(v); }
std::string C(CY v) { return std::to_string(v.int64); }
CY LeCy(const std::string& s) { return Cy(F::Inteiro(s)); }
uint32_t U(const std::string& s) { return static_cast<uint32_t>(F::Inteiro(s)); }

// The order of these sixteen fields is the one DesserializaItem reads by index; a field added here
// needs its count and indexes changed too.
std::string SerializaItem(const ItemECF& i) {
    return F::Junta({i.codigo, i.descricao, i.unidade, C(i.quantidade), C(i.unitario), C(i.bruto),
                     C(i.desconto), C(i.descontoSubtotal), C(i.acrescimoSubtotal),
                     N(i.casasQuantidade), N(i.casasUnitario), std::string(1, i.letra),
                     N(i.aliquota), N(i.issqn), N(i.cancelado), N(i.producaoPropria)});
}

bool DesserializaItem(const std::string& s, ItemECF& i) {
    auto c = F::Separa(s);
    // The letter's length is tested as well because its first character is read below, and an
    // empty field has none.
    if (c.size() != 16 || c[11].size() != 1) return false;
    i.codigo = c[0];
    i.descricao = c[1];
    i.unidade = c[2];
    i.quantidade = LeCy(c[3]);
    i.unitario = LeCy(c[4]);
    i.bruto = LeCy(c[5]);
    i.desconto = LeCy(c[6]);
    i.descontoSubtotal = LeCy(c[7]);
    i.acrescimoSubtotal = LeCy(c[8]);
    i.casasQuantidade = static_cast<uint8_t>(F::Inteiro(c[9]));
    i.casasUnitario = static_cast<uint8_t>(F::Inteiro(c[10]));
    i.letra = c[11][0];
    // The fallback is -1 because 0 would point at the first programmed rate.
    i.aliquota = static_cast<int>(F::Inteiro(c[12], -1));
    i.issqn = c[13] == "1";
    i.cancelado = c[14] == "1";
    i.producaoPropria = c[15] == "1";
    return true;
}

// The lines of one "name=value" file, keys repeated for lists.
std::vector<std::pair<std::string, std::string>> Linhas(const std::string& texto) {
    std::vector<std::pair<std::string, std::string>> r;
    size_t i = 0;
    while (i < texto.size()) {
        // A last line without a line break still counts, so a text cut in mid-line yields a
        // shortened value here; it is the missing "fim" that later gives it away.
        size_t f = texto.find('\n', i);
        if (f == std::string::npos) f = texto.size();
        std::string linha = texto.substr(i, f - i);
        i = f + 1;
        if (!linha.empty() && linha.back() == '\r') linha.pop_back();
        // Only the first equals sign splits, so a value may contain more of them. Lines without
        // one are skipped.
        size_t igual = linha.find('=');
        if (igual == std::string::npos) continue;
        r.emplace_back(linha.substr(0, igual), linha.substr(igual + 1));
    }
    return r;
}

}  // namespace

// Counts the items' own discounts but not their shares of the coupon's discount and surcharge.
// Total takes those whole from the coupon, so including the shares here would count them twice.
CY CupomECF::Subtotal() const {
    CY r{};
    for (const auto& i : itens) {
        if (i.cancelado) continue;
        Soma(r, i.bruto);
        Subtrai(r, i.desconto);
    }
    return r;
}

// Items of 10.00 and 20.00 with 1.00 off one of them give a subtotal of 29.00; a coupon discount
// of 2.00 and a surcharge of 0.50 make the total 27.50.
CY CupomECF::Total() const {
    CY r = Subtotal();
    Subtrai(r, desconto);
    Soma(r, acrescimo);
    return r;
}

// May exceed Total; the excess is the change.
CY CupomECF::Pago() const {
    CY r{};
    for (const auto& p : pagamentos) Soma(r, p.valor);
    return r;
}

// Each item or payment is joined into a record, the records into one list field, and that field
// into the coupon, so reading has to split in the reverse order. The two counts at the end are
// needed to read the lists back.
std::string CupomECF::Serializa() const {
    std::vector<std::string> itensTexto, pagTexto;
    for (const auto& i : itens) itensTexto.push_back(SerializaItem(i));
    for (const auto& p : pagamentos) {
        pagTexto.push_back(F::Junta({p.forma, C(p.valor), N(p.parcelas), C(p.vinculado)}));
    }
    return F::Junta({N(coo), N(ccf), N(data), N(hora), N(dataMovimento), N(fase), N(cancelado),
                     C(desconto), C(acrescimo), cpfCnpj, nome, endereco, F::Junta(itensTexto),
                     F::Junta(pagTexto), texto, N(static_cast<int64_t>(itens.size())),
                     N(static_cast<int64_t>(pagamentos.size()))});
}

// The coupon is cleared first, so a failed read leaves it empty or partly filled, never with its
// old contents. The caller must discard it on false.
bool CupomECF::Desserializa(const std::string& s) {
    *this = CupomECF{};
    auto c = F::Separa(s);
    if (c.size() != 17) return false;
    coo = U(c[0]);
    ccf = U(c[1]);
    data = U(c[2]);
    hora = U(c[3]);
    dataMovimento = U(c[4]);
    fase = static_cast<uint8_t>(F::Inteiro(c[5]));
    cancelado = c[6] == "1";
    desconto = LeCy(c[7]);
    acrescimo = LeCy(c[8]);
    cpfCnpj = c[9];
    nome = c[10];
    endereco = c[11];
    texto = c[14];
    // A list of zero entries joins to one empty field: the counts tell apart.
    size_t nItens = static_cast<size_t>(F::Inteiro(c[15]));
    size_t nPag = static_cast<size_t>(F::Inteiro(c[16]));
    if (nItens > 0) {
        auto li = F::Separa(c[12]);
        // The list must split into exactly the number of records stated. A negative count turns
        // into a huge size_t and is refused here as well.
        if (li.size() != nItens) return false;
        for (const auto& t : li) {
            ItemECF i;
            if (!DesserializaItem(t, i)) return false;
            itens.push_back(i);
        }
    }
    if (nPag > 0) {
        auto lp = F::Separa(c[13]);
        if (lp.size() != nPag) return false;
        for (const auto& t : lp) {
            auto p = F::Separa(t);
            // The count is tested before the four fields are read by index.
            if (p.size() != 4) return false;
            pagamentos.push_back({p[0], LeCy(p[1]), U(p[2]), LeCy(p[3])});
        }
    }
    return true;
}

// cupom is itself a serialised coupon and goes in as one field, to be split separately by whoever
// needs its contents.
std::string DocumentoMFD::Serializa() const {
    return F::Junta({tipo, N(coo), N(ccf), N(gnf), N(grg), N(cdc), N(crz), N(dataMovimento),
                     N(data), N(hora), cupom, texto});
}

bool DocumentoMFD::Desserializa(const std::string& linha) {
    auto c = F::Separa(linha);
    // This test comes before the first assignment, so a refused line leaves the document
    // unchanged.
    if (c.size() != 12) return false;
    tipo = c[0];
    coo = U(c[1]);
    ccf = U(c[2]);
    gnf = U(c[3]);
    grg = U(c[4]);
    cdc = U(c[5]);
    crz = U(c[6]);
    dataMovimento = U(c[7]);
    data = U(c[8]);
    hora = U(c[9]);
    cupom = c[10];
    texto = c[11];
    return true;
}

std::string EstadoECF::Serializa() const {
    std::string r;
    auto L = [&r](const std::string& chave, const std::string& valor) {
        r += chave + "=" + valor + "\n";
    };
    // Written first, so that a text of another version is refused before the rest of it is
    // interpreted.
    L("versao", "1");
    // Even a single text goes through Junta, because the reader applies Separa to each value
    // before it looks at the name.
    L("serie", F::Junta({numeroSerie}));
    L("caixa", N(numeroCaixa));
    L("loja", N(numeroLoja));
    L("softwareBasico", F::Junta({N(dataSoftwareBasico), N(horaSoftwareBasico)}));
    for (const auto& c : cabecalho) L("cabecalho", F::Junta({c}));
    L("usuario", F::Junta({cnpj, ie, im}));
    L("modo", std::string(1, modo));
    L("contadores", F::Junta({N(coo), N(ccf), N(gnf), N(grg), N(cdc), N(cro), N(crz)}));
    const auto& t = tot;
    // The order must match the pointer table in Desserializa. The eighteen values have the same
    // type, so a swapped pair would load without an error and put money in the wrong totals.
    L("totais",
      F::Junta({C(t.grandeTotal), C(t.vendaBruta), C(t.troco), C(t.isencao[0]), C(t.isencao[1]),
                C(t.naoIncidencia[0]), C(t.naoIncidencia[1]), C(t.substituicao[0]),
                C(t.substituicao[1]), C(t.desconto[0]), C(t.desconto[1]), C(t.desconto[2]),
                C(t.acrescimo[0]), C(t.acrescimo[1]), C(t.acrescimo[2]), C(t.cancelamento[0]),
                C(t.cancelamento[1]), C(t.cancelamento[2])}));
    L("contadoresDia", F::Junta({N(t.cfc), N(t.cfd), N(t.ncn), N(t.ccdc), N(t.cic)}));
    for (const auto& a : t.aliquotas) {
        L("aliquota", F::Junta({C(a.aliquota), a.codigo, N(a.issqn), C(a.total)}));
    }
    for (const auto& f : t.formas) L("forma", F::Junta({f.nome, N(f.vinculado), C(f.total)}));
    for (const auto& n : t.naoFiscais) {
        L("naoFiscal", F::Junta({n.nome, C(n.total), N(n.contador)}));
    }
    for (const auto& g : t.relatorios) L("relatorio", F::Junta({g.nome, N(g.contador)}));
    L("dia",
      F::Junta({N(diaAberto), N(movimentoIniciado), N(dataMovimento), N(dataUltimaRZ),
                N(dataEmissaoUltimaRZ), N(horaEmissaoUltimaRZ), N(horarioVerao), N(deslocamento)}));
    L("controle", F::Junta({N(ligada), N(papel), N(gavetaAberta), N(instanteGaveta)}));
    // Written without another Junta, as the coupon's reader splits the line's value itself.
    L("cupom", cupom.Serializa());
    L("ultimoCupom", ultimoCupom.Serializa());
    L("vinculo", N(vinculoPermitido));
    const auto& d = documento;
    L("documento", F::Junta({N(d.tipo), N(d.indice), N(d.coo), N(d.gnf), N(d.grg), N(d.cdc),
                             N(d.data), N(d.hora), d.texto}));
    for (const auto& m : memoriaFiscal) {
        // The structure z is stored as its raw bytes in hexadecimal, so its memory layout is part
        // of the file format: changing it affects the reading of states already saved.
        L("memoriaFiscal", F::Junta({F::Hex(&m.z, sizeof m.z), N(m.dataEmissao), N(m.horaEmissao),
                                     C(m.vendaBruta)}));
    }
    for (const auto& f : falhas) L("falha", F::Junta({f.operacao, N(f.restantes), N(f.erro)}));
    for (const auto& a : atrasos) L("atraso", F::Junta({a.operacao, N(a.milissegundos)}));
    L("arquivos", F::Junta({N(tamanhoBobina), N(tamanhoMFD)}));
    // The end mark must stay the last line written, since its presence is what proves the text
    // complete.
    L("fim", "1");
    return r;
}

// A line with an unknown name, or a known name with the wrong number of fields, reaches the final
// else and refuses the whole text. Absent lines are tolerated and leave the new state's initial
// values, except "serie" and "fim", which are required.
bool EstadoECF::Desserializa(const std::string& texto) {
    EstadoECF e;
    // Saved header lines are appended one by one, so any that a new state starts with would
    // otherwise come before them.
    e.cabecalho.clear();
    bool fim = false;
    for (const auto& [chave, valor] : Linhas(texto)) {
        auto c = F::Separa(valor);
        auto n = c.size();
        if (chave == "versao") {
            if (valor != "1") return false;
        } else if (chave == "serie") {
            e.numeroSerie = c[0];
        } else if (chave == "caixa") {
            e.numeroCaixa = U(valor);
        } else if (chave == "loja") {
            e.numeroLoja = U(valor);
        } else if (chave == "softwareBasico" && n == 2) {
            e.dataSoftwareBasico = U(c[0]);
            e.horaSoftwareBasico = U(c[1]);
        } else if (chave == "cabecalho") {
            e.cabecalho.push_back(c[0]);
        } else if (chave == "usuario" && n == 3) {
            e.cnpj = c[0];
            e.ie = c[1];
            e.im = c[2];
        } else if (chave == "modo" && valor.size() == 1) {
            e.modo = valor[0];
        } else if (chave == "contadores" && n == 7) {
            // The pointers stand in the order in which Serializa writes the counters, and the test
            // for seven fields keeps the loop within c.
            uint32_t* v[] = {&e.coo, &e.ccf, &e.gnf, &e.grg, &e.cdc, &e.cro, &e.crz};
            for (size_t i = 0; i < 7; ++i) *v[i] = U(c[i]);
        } else if (chave == "totais" && n == 18) {
            auto& t = e.tot;
            // Same order as the "totais" line: where a total has two or three slots, they follow
            // one another by index.
            CY* v[] = {&t.grandeTotal,      &t.vendaBruta,      &t.troco,
                       &t.isencao[0],       &t.isencao[1],      &t.naoIncidencia[0],
                       &t.naoIncidencia[1], &t.substituicao[0], &t.substituicao[1],
                       &t.desconto[0],      &t.desconto[1],     &t.desconto[2],
                       &t.acrescimo[0],     &t.acrescimo[1],    &t.acrescimo[2],
                       &t.cancelamento[0],  &t.cancelamento[1], &t.cancelamento[2]};
            for (size_t i = 0; i < 18; ++i) *v[i] = LeCy(c[i]);
        } else if (chave == "contadoresDia" && n == 5) {
            uint16_t* v[] = {&e.tot.cfc, &e.tot.cfd, &e.tot.ncn, &e.tot.ccdc, &e.tot.cic};
            for (size_t i = 0; i < 5; ++i) *v[i] = static_cast<uint16_t>(F::Inteiro(c[i]));
        } else if (chave == "aliquota" && n == 4) {
            // Rates are appended in file order, which must be kept because items refer to a rate
            // by its position in this list.
            e.tot.aliquotas.push_back({LeCy(c[0]), c[1], c[2] == "1", LeCy(c[3])});
        } else if (chave == "forma" && n == 3) {
            e.tot.formas.push_back({c[0], c[1] == "1", LeCy(c[2])});
        } else if (chave == "naoFiscal" && n == 3) {
            e.tot.naoFiscais.push_back({c[0], LeCy(c[1]), static_cast<uint16_t>(U(c[2]))});
        } else if (chave == "relatorio" && n == 2) {
            e.tot.relatorios.push_back({c[0], static_cast<uint16_t>(U(c[1]))});
        } else if (chave == "dia" && n == 8) {
            e.diaAberto = c[0] == "1";
            e.movimentoIniciado = c[1] == "1";
            e.dataMovimento = U(c[2]);
            e.dataUltimaRZ = U(c[3]);
            e.dataEmissaoUltimaRZ = U(c[4]);
            e.horaEmissaoUltimaRZ = U(c[5]);
            e.horarioVerao = c[6] == "1";
            e.deslocamento = F::Inteiro(c[7]);
        } else if (chave == "controle" && n == 4) {
            e.ligada = c[0] == "1";
            e.papel = static_cast<uint8_t>(F::Inteiro(c[1]));
            e.gavetaAberta = c[2] == "1";
            e.instanteGaveta = F::Inteiro(c[3]);
        } else if (chave == "cupom") {
            if (!e.cupom.Desserializa(valor)) return false;
        } else if (chave == "ultimoCupom") {
            if (!e.ultimoCupom.Desserializa(valor)) return false;
        } else if (chave == "vinculo") {
            e.vinculoPermitido = valor == "1";
        } else if (chave == "documento" && n == 9) {
            auto& d = e.documento;
            d.tipo = static_cast<DocumentoAbertoECF::Tipo>(F::Inteiro(c[0]));
            d.indice = static_cast<uint16_t>(F::Inteiro(c[1]));
            d.coo = U(c[2]);
            d.gnf = U(c[3]);
            d.grg = U(c[4]);
            d.cdc = U(c[5]);
            d.data = U(c[6]);
            d.hora = U(c[7]);
            d.texto = c[8];
        } else if (chave == "memoriaFiscal" && n == 4) {
            MemoriaFiscalECF m;
            // Bytes that cannot be decoded into z refuse the whole state, so no fiscal memory
            // entry is dropped unnoticed.
            if (!F::DeHex(c[0], &m.z, sizeof m.z)) return false;
            m.dataEmissao = U(c[1]);
            m.horaEmissao = U(c[2]);
            m.vendaBruta = LeCy(c[3]);
            e.memoriaFiscal.push_back(m);
        } else if (chave == "falha" && n == 3) {
            e.falhas.push_back({c[0], U(c[1]), U(c[2])});
        } else if (chave == "atraso" && n == 2) {
            e.atrasos.push_back({c[0], U(c[1])});
        } else if (chave == "arquivos" && n == 2) {
            e.tamanhoBobina = F::Inteiro(c[0]);
            e.tamanhoMFD = F::Inteiro(c[1]);
        } else if (chave == "fim") {
            fim = true;
        } else {
            return false;
        }
    }
    // A file cut short is corrupt, never a fresh printer.
    if (!fim || e.numeroSerie.empty()) return false;
    *this = std::move(e);
    // The reading was done in e, so a refused text leaves this object as it was.
    return true;
}
