// The report program's window under a virtual display: the report as the
// view shows it, the PDF "Imprimir" writes beside the report file and the
// text "Salvar" writes, and a window that fits a 1024x768 screen.
#include <gtest/gtest.h>
#include <wx/textctrl.h>

#include <fstream>
#include <sstream>
#include <string>

#include "plataforma/SistemaArquivos.h"
#include "simuladores/erp/PaginaPDF.h"
#include "simuladores/listagens/JanelaListagem.h"
#include "test/support/ConferenciaTelaTeste.h"
#include "test/support/PastaTemporaria.h"
#include "test/support/PrincipalWx.h"

namespace {

using namespace listagens;

// 120 coupons of two items each, the second with a name longer than a
// column may be.
std::string Arquivo() {
    std::string texto =
        "RELATORIO\tCFE\tMercado Demonstra\xE7\xE3o Ltda\r\n"
        "COLUNAS\t101/1/8\t121/32/16\t203/1/200\t219/32/16\r\n"
        "COLUNAS-SUBORDINADAS\t101/1/1\t121/32/1\t203/1/200\t219/32/16\r\n";
    for (int i = 1; i <= 120; ++i) {
        texto += "L\t" + std::to_string(1000 + i) + "\t" + std::to_string(i + 1) +
                 ",50\tARROZ\t1,00\r\n";
        texto += "S\t\t\tA\xC7\xDA""CAR CRISTAL DE CANA ORG\xC2NICO PACOTE DE UM QUILO COM "
                 "EMBALAGEM REFOR\xC7""ADA E RESSEL\xC1VEL PARA USO DOM\xC9STICO\t" +
                 std::to_string(i) + ",50\r\n";
    }
    return texto;
}

TEST(JanelaListagem, ShowsPrintsAndSavesTheReport) {
    PastaTemporaria pasta;
    const std::string relatorio = pasta.Arquivo("CFEK3Z1.tmp");
    Listagem listagem;
    std::string erro;
    ASSERT_TRUE(Interpreta(Arquivo(), &listagem, &erro)) << erro;
    auto* janela = new CJanelaListagem(listagem, relatorio);
    janela->Show();
    EXPECT_EQ(janela->TextoMostrado(), ParaUtf8(Formata(listagem)));
    EXPECT_EQ(janela->GetTitle().utf8_string(), ParaUtf8("VbListagens - Relatório CFE"));
    EXPECT_EQ(ConfereTela(janela, kTelaEscritorio, "vblistagens"), "");

    // Every line of the report reaches the PDF as the window shows it, over
    // as many pages as they take; the long name is cut to its column.
    const std::string pdf = janela->Imprime(false);
    EXPECT_EQ(pdf, pasta.Arquivo("CFEK3Z1.pdf"));
    std::string bytes;
    ASSERT_TRUE(sistemaarquivos::LeArquivoInteiro(pdf, &bytes));
    const std::vector<std::string> linhas = velmo_erp::LinhasPaginaPDF(bytes);
    EXPECT_EQ(linhas, QuebraLinhas(Formata(listagem), velmo_erp::kColunasDocumentoPDF));
    EXPECT_GT(linhas.size(), 241u);
    for (const std::string& l : linhas) EXPECT_LE(l.size(), velmo_erp::kColunasDocumentoPDF);
    EXPECT_EQ(linhas[3], " COO  Total a Pagar");
    EXPECT_EQ(linhas[5], "    Produto" + std::string(32, ' ') + "  Total Item");
    EXPECT_EQ(linhas[8], "1001           2,50");
    EXPECT_EQ(linhas[10],
              "    A\xC7\xDA""CAR CRISTAL DE CANA ORG\xC2NICO PACOTE~        1,50");
    // The totals: 2,50 to 121,50; the items, 120 of 1,00 and 1,50 to 120,50.
    EXPECT_EQ(linhas[linhas.size() - 3], "Totais: 120 registros, 240 detalhes");
    EXPECT_EQ(linhas[linhas.size() - 2], "           7.440,00");
    EXPECT_EQ(linhas.back(), std::string(47, ' ') + "7.440,00");

    const std::string salvo = pasta.Arquivo("salvo.txt");
    ASSERT_TRUE(janela->Salva(salvo));
    std::stringstream lido;
    lido << std::ifstream(salvo, std::ios::binary).rdbuf();
    EXPECT_EQ(lido.str(), TextoSalvo(listagem));
    EXPECT_NE(lido.str().find("Mercado Demonstra\xC3\xA7\xC3\xA3o Ltda\r\n"), std::string::npos);
    janela->Destroy();
}

// The view of the window, found among its children.
wxTextCtrl* Visao(wxWindow* janela) {
    for (wxWindow* filho : janela->GetChildren()) {
        if (auto* texto = dynamic_cast<wxTextCtrl*>(filho)) return texto;
        if (wxTextCtrl* texto = Visao(filho)) return texto;
    }
    return nullptr;
}

// A day's "Total de Vendas" as the server writes it: one line a product a
// seller sold on a printer, each with the sale's date, branch, printer and
// seller. The view showed Data to Nome Vendedor, the amounts beyond its
// right edge.
TEST(JanelaListagem, TotalDeVendasShowsItsAmountsInTheView) {
    std::string arquivo =
        "RELATORIO\tTVE\tMercado Demonstra\xE7\xE3o Ltda\r\n"
        "COLUNAS\t101/1/12\t102/1/6\t103/1/40\t104/1/26\t105/1/30\t106/1/22\t107/1/30"
        "\t108/1/26\t109/1/52\t111/1/52\t112/1/20\t201/1/26\t202/1/200\t203/1/4"
        "\t204/34/16\t205/34/16\t206/32/16\t207/32/16\t208/32/16\t209/32/16\t210/1/26"
        "\t211/1/200\r\n";
    const char* produtos[][4] = {
        {"7891000100103", "ARROZ BRANCO TIPO 1 PACOTE 5 KG", "UN", "9.999,000"},
        {"7891000200200", "OLEO DE SOJA REFINADO 900 ML", "UN", "3,000"},
        {"0000000000017", "GASOLINA COMUM", "LT", "12,345"},
    };
    for (const std::string vendedor : {"SUPERVISOR", "ANA MARIA DA SILVA"})
        for (const auto& p : produtos)
            arquivo += std::string(
                           "L\t29/12/2026\t001\tMercado Demonstra\xE7\xE3o\t001\t"
                           "ZV Equipamentos\tZV-ECF 2026\tZV2026ECF00000000001\t002\t") +
                       vendedor + "\t\t\t" + p[0] + "\t" + p[1] + "\t" + p[2] + "\t" + p[3] +
                       "\t3,6500\t0,00\t0,00\t36.496,35\t36.496,35\t" + p[0] + "\t" + p[1] + "\r\n";
    PastaTemporaria pasta;
    Listagem listagem;
    std::string erro;
    ASSERT_TRUE(Interpreta(arquivo, &listagem, &erro)) << erro;
    auto* janela = new CJanelaListagem(listagem, pasta.Arquivo("TVEK3Z1.tmp"));
    janela->Show();
    EXPECT_EQ(ConfereTela(janela, kTelaEscritorio, "vblistagens_tve"), "");
    wxTextCtrl* visao = Visao(janela);
    ASSERT_NE(visao, nullptr);
    // Every line up to its last amount within the view's width.
    const int largura = visao->GetClientSize().x;
    std::istringstream linhas(janela->TextoMostrado());
    for (std::string linha; std::getline(linhas, linha);) {
        const size_t fim = linha.rfind(',');
        if (fim == std::string::npos || fim + 3 > linha.size()) continue;
        const std::string ate = linha.substr(0, fim + 3);
        EXPECT_LE(visao->GetTextExtent(wxString::FromUTF8(ate)).x, largura) << ate;
    }
    janela->Destroy();
}

}  // namespace

int main(int argc, char** argv) { return ExecutaTestesWx(argc, argv); }
