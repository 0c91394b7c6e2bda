#pragma once
// Fixture of the panel and sale dialog tests: the coupon engine fixture with
// the messages these dialogs show, and a coupon in progress on demand.

#include <fstream>

#include "plataforma/TiposWin.h"
#include "vbtelas/venda/EmissaoCupomTeste.h"

class PainelVendaTeste : public EmissaoCupomTeste {
protected:
    void SetUp() override {
        EmissaoCupomTeste::SetUp();
        // The dialogs open through the kit's screen factory, as the wx seam does.
        tela.aoAbrirDialogo = &CQHControleEmissaoCupomFiscal::AbreDialogoFabrica;
        std::ofstream f(pasta.Arquivo("zvqhmens.txt"), std::ios::binary | std::ios::app);
        for (int n : {101, 103, 104, 163, 205, 253, 255, 600, 729}) {
            char linha[32];
            std::snprintf(linha, sizeof linha, "%06d Mensagem %d\r\n", n, n);
            f << linha;
        }
    }
    // Sells n products (or the given items) into the coupon in progress.
    void Vende(int n) {
        for (int i = 0; i < n; ++i) {
            CQHDadosCupomItem item = Item(kProduto, 100, 199 + i * 100);
            ASSERT_TRUE(motor->VenderItem(&item, true)) << Aviso();
        }
    }
    void VendeServico() {
        CQHDadosCupomItem item = Item(kServico, 100, 500);
        ASSERT_TRUE(motor->VenderItem(&item, true)) << Aviso();
    }
    // A stand-in window handle for the engine's window stack.
    JanelaTela Janela() { return &janela; }
    int janela = 0;
};
