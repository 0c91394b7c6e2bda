/*
 * Lists the issued coupons in a grid and searches them again when a period is selected. The
 * selection arrives as the address of a text, which is turned into a first and a last date for the
 * document's search, and then the rows are refreshed. Cell texts are made on demand with the
 * document's connection. The view made last can be reached through a static accessor.
 */
#include "vbnotas/telas/VbNotasGridView.h"

#include "framework/CursorEspera.h"
#include "vbnotas/logica/TextosNotas.h"
#include "vbnotas/telas/VbNotasDoc.h"

namespace {

CVbNotasGridView* g_lista = nullptr;

}  // namespace

CVbNotasGridView::CVbNotasGridView() { g_lista = this; }

CVbNotasGridView::~CVbNotasGridView() {
    // A newer view may have registered itself meanwhile, so a view clears the pointer only while
    // it is its own.
    if (g_lista == this) g_lista = nullptr;
}

CVbNotasGridView* CVbNotasGridView::Atual() { return g_lista; }

void CVbNotasGridView::OnInitialUpdate() {
    CQHZVFCGridViewTempl::OnInitialUpdate();
    if (CQHBrowserWnd* grade = GetGrade())
        grade->CriaMenuConfiguracao(2, kPrimeiroIdColunasNotas, nullptr, 6, 0);
}

bool CVbNotasGridView::OnClose(bool apagarJanela) {
    if (CQHBrowserWnd* grade = GetGrade()) grade->GravaRegistry();
    return CQHZVFCGridViewTempl::OnClose(apagarJanela);
}

const std::vector<ColunaRegistro>& CVbNotasGridView::Colunas() const {
    // Alignment 0 left, 1 centre, 2 right; kinds as the grid kit reads them.
    static const std::vector<ColunaRegistro> colunas = {
        {kTitulosColunasNotas[0], 0, 110, 3, 2},  {kTitulosColunasNotas[1], 2, 60, 1, 2},
        {kTitulosColunasNotas[2], 0, 100, 3, 2},  {kTitulosColunasNotas[3], 0, 120, 3, 2},
        {kTitulosColunasNotas[4], 0, 60, 3, 2},   {kTitulosColunasNotas[5], 1, 70, 4, 2},
        {kTitulosColunasNotas[6], 1, 70, 4, 2},   {kTitulosColunasNotas[7], 2, 70, 2, 2},
        {kTitulosColunasNotas[8], 2, 100, 6, 2},  {kTitulosColunasNotas[9], 1, 80, 3, 2},
        {kTitulosColunasNotas[10], 0, 100, 3, 2}, {kTitulosColunasNotas[11], 1, 40, 3, 2},
        {kTitulosColunasNotas[12], 1, 40, 3, 2}};
    return colunas;
}

bool CVbNotasGridView::TextoColuna(const CMyQHDadosCupom& dados, int indice,
                                   std::string& texto) const {
    CVbNotasDoc* documento = GetDocumento();
    // Without a document the connection is null, and the column text is still asked for.
    CQHBufferDados* buffer = documento ? documento->GetLogica().GetRegras().GetConexoes() : nullptr;
    return TextoColunaNotas(dados, indice, buffer, texto);
}

void CVbNotasGridView::OnSelecao(uintptr_t valor1, uintptr_t /*valor2*/,
                                 CQHZVFCView* /*remetente*/) {
    // The first value is the address of a std::string that must live through the call; zero is
    // ignored.
    const auto* texto = reinterpret_cast<const std::string*>(valor1);
    if (texto) SelecionaPeriodo(*texto);
}

void CVbNotasGridView::SelecionaPeriodo(const std::string& texto) {
    CVbNotasDoc* documento = GetDocumento();
    if (!documento) return;
    CursorEspera espera;
    const FaixaMovimento faixa = FaixaDoNo(texto);
    documento->BuscaCupons(faixa.inicial, faixa.final);
    // Refreshed only after the search, since the rows follow the document's list.
    AtualizaLinhas();
}
