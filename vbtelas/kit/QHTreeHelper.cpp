/*
 * Turns a period into a flat list of tree nodes, then into items of a wxTreeCtrl. MontaDatas walks
 * the days one by one and opens a year or month node when the date enters it; nodes refer to their
 * parents by list index. IncluiDatas follows the list in order and keeps the created items in a
 * parallel vector, so a parent must come before its children.
 */
#include "vbtelas/kit/QHTreeHelper.h"

#include <cstdio>
#include <optional>

#include "vbnucleo/base/JanelaDatas.h"
#include "vbtelas/kit/ApresentadorWx.h"

namespace {

// The date of a yyyymmdd or yymmdd number, the day cut to the month's length.
std::optional<DataCivil> LeData(uint32_t numero) {
    DataCivil d;
    d.ano = static_cast<int>(numero / 10000);
    // Below 1000000 the year has two digits: 150315 gives 15, which AnoQuatroDigitos completes.
    // 20150315 gives 2015 directly.
    if (numero < 1000000) d.ano = JanelaDatas::Atual().AnoQuatroDigitos(d.ano % 100);
    d.mes = static_cast<int>(numero / 100 % 100);
    d.dia = static_cast<int>(numero % 100);
    // Zero ends here, as its month is 0. Only a day too large is corrected: 20150231 becomes 28
    // February.
    if (d.mes < 1 || d.mes > 12 || d.dia < 1) return std::nullopt;
    const int dias = JanelaDatas::DiasNoMes(d.ano, d.mes);
    if (d.dia > dias) d.dia = dias;
    return d;
}

std::string DoisDigitos(int n) {
    char b[8];
    // The remainder shortens years: 2015 gives "15", and 5 gives "05".
    std::snprintf(b, sizeof b, "%02d", n % 100);
    return b;
}

}  // namespace

std::vector<NoArvoreDatas> CQHTreeHelper::MontaDatas(const std::string& raiz, bool porDia,
                                                     uint32_t dataInicial, uint32_t dataFinal,
                                                     bool comAnos) {
    std::vector<NoArvoreDatas> nos{{raiz, -1}};
    const auto inicio = LeData(dataInicial);
    const auto fim = LeData(dataFinal);
    if (!inicio || !fim) return nos;
    // Day numbers let the loop cross months and years by adding 1; both ends of the period are
    // included.
    const int64_t primeiro = JanelaDatas::DiasDesde1970(inicio->ano, inicio->mes, inicio->dia);
    const int64_t ultimo = JanelaDatas::DiasDesde1970(fim->ano, fim->mes, fim->dia);
    int paiMes = 0;
    int itemMes = 0;
    int mes = -1;
    int anoMes = 0;
    for (int64_t dia = primeiro; dia <= ultimo; ++dia) {
        const DataCivil d = JanelaDatas::DataDeDias(dia);
        if (d.mes != mes || d.ano != anoMes) {
            // The days are consecutive, so a new year is entered in January; mes is -1 only before
            // the first month, which needs its year too. From 20141231 to 20150101 with years and
            // days, the nodes are the root, "2014", "12/14", "31/12/14", "2015", "01/15" and
            // "01/01/15", with parents -1, 0, 1, 2, 0, 4 and 5.
            if (comAnos && (d.mes == 1 || mes == -1)) {
                nos.push_back({std::to_string(d.ano), 0});
                paiMes = static_cast<int>(nos.size()) - 1;
            }
            nos.push_back({DoisDigitos(d.mes) + "/" + DoisDigitos(d.ano), comAnos ? paiMes : 0});
            itemMes = static_cast<int>(nos.size()) - 1;
            mes = d.mes;
            anoMes = d.ano;
        }
        if (porDia)
            nos.push_back({DoisDigitos(d.dia) + "/" + DoisDigitos(d.mes) + "/" + DoisDigitos(d.ano),
                           itemMes});
    }
    return nos;
}

wxTreeItemId CQHTreeHelper::Raiz(wxTreeCtrl& arvore) {
    wxTreeItemId raiz = arvore.GetRootItem();
    // A wxTreeCtrl takes a single root, so it is added only while the tree has none; later calls
    // share it.
    if (!raiz.IsOk()) raiz = arvore.AddRoot(wxEmptyString);
    return raiz;
}

wxTreeItemId CQHTreeHelper::InsertItem(wxTreeCtrl& arvore, IndiceArvore* indice,
                                       const std::string& texto, int imagem,
                                       int imagemSelecionada, const wxTreeItemId& pai,
                                       const wxTreeItemId& depoisDe) {
    // An invalid parent means the top level, under the hidden root.
    const wxTreeItemId dono = pai.IsOk() ? pai : Raiz(arvore);
    const wxTreeItemId item =
        depoisDe.IsOk()
            ? arvore.InsertItem(dono, depoisDe, TextoParaWx(texto), imagem, imagemSelecionada)
            : arvore.AppendItem(dono, TextoParaWx(texto), imagem, imagemSelecionada);
    if (indice && item.IsOk()) (*indice)[texto] = item;
    return item;
}

wxTreeItemId CQHTreeHelper::IncluiDatas(wxTreeCtrl& arvore, IndiceArvore* indice,
                                        const std::string& raiz, int porDia, uint32_t dataInicial,
                                        uint32_t dataFinal, int comAnos) {
    const std::vector<NoArvoreDatas> nos =
        MontaDatas(raiz, porDia != 0, dataInicial, dataFinal, comAnos != 0);
    std::vector<wxTreeItemId> itens;
    itens.reserve(nos.size());
    for (const NoArvoreDatas& no : nos) {
        // The period's root has parent -1 and passes an invalid id, which InsertItem turns into
        // the hidden root.
        const wxTreeItemId pai = no.pai < 0 ? wxTreeItemId() : itens[static_cast<size_t>(no.pai)];
        itens.push_back(InsertItem(arvore, indice, no.texto, 0, 0, pai, wxTreeItemId()));
    }
    // There is a first item even for an unreadable period, since MontaDatas puts the root in
    // before it checks the dates.
    return itens.front();
}
