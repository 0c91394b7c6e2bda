/*
 * Exercises the coupon index against a real header file in a temporary folder. The tests write
 * headers either through the index or straight to the file by a separate stream, then search and
 * compare the record position, where 0 means not found. The index outlives a test because it is
 * process-wide, so the fixture empties it before opening its file.
 */
#include "vbnucleo/servidor/IndiceCupomDia.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "test/support/PastaTemporaria.h"

namespace {

class IndiceCupomDia : public ::testing::Test {
protected:
    void SetUp() override {
        indice_cupom_dia::Esquece();
        caminho_ = pasta_.Arquivo("QHCXCF20261210.DAT");
        ASSERT_EQ(arquivo_.Abre(caminho_, 'G', sizeof(REG_QH_CUPOM), true, true), 0);
    }

    static REG_QH_CUPOM Cabecalho(uint32_t ecf, uint32_t coo, uint8_t excluido = 0) {
        REG_QH_CUPOM reg{};
        reg.PonteiroEmissorECF = ecf;
        reg.NumeroCOO = coo;
        reg.Excluido = excluido;
        return reg;
    }
    // Through the index, as a store writes.
    int64_t Grava(const REG_QH_CUPOM& reg, int64_t posicao = 0) {
        EXPECT_EQ(indice_cupom_dia::GravaCabecalho(&arquivo_, reg, &posicao), 0);
        return posicao;
    }
    // Behind the index's back, as another process would (0 appends).
    void GravaPorFora(const REG_QH_CUPOM& reg, int64_t posicao) {
        std::fstream f(caminho_, std::ios::in | std::ios::out | std::ios::binary);
        if (posicao == 0) {
            f.seekp(0, std::ios::end);
        } else {
            // Positions count from 1 and one record-sized slot precedes them, so position 1 starts
            // at sizeof reg, not at 0.
            f.seekp(posicao * static_cast<int64_t>(sizeof reg));
        }
        f.write(reinterpret_cast<const char*>(&reg), sizeof reg);
        ASSERT_TRUE(f.good());
    }
    int64_t Procura(uint32_t ecf, uint32_t coo) {
        REG_QH_CUPOM gravado{};
        // Starts at -1 so that a search that never sets it cannot pass for "not found".
        int64_t posicao = -1;
        EXPECT_EQ(indice_cupom_dia::Procura(&arquivo_, ecf, coo, &gravado, &posicao), 0);
        if (posicao != 0) {
            EXPECT_EQ(gravado.PonteiroEmissorECF, ecf);
            EXPECT_EQ(gravado.NumeroCOO, coo);
        }
        return posicao;
    }

    PastaTemporaria pasta_;
    std::string caminho_;
    CQHArqEx arquivo_;
};

TEST_F(IndiceCupomDia, FindsTheFirstHeaderNotRemovedWithThePrinterAndCoo) {
    GravaPorFora(Cabecalho(3, 10, 1), 0);
    GravaPorFora(Cabecalho(3, 11), 0);
    GravaPorFora(Cabecalho(4, 10), 0);
    GravaPorFora(Cabecalho(3, 10), 0);
    GravaPorFora(Cabecalho(3, 10), 0);
    // Position 1 has the key but is marked removed, and 2 and 3 differ in COO or printer, so 4
    // answers ahead of its twin at 5.
    EXPECT_EQ(Procura(3, 10), 4);
    EXPECT_EQ(Procura(4, 10), 3);
    EXPECT_EQ(Procura(4, 11), 0);
    // The store's own writes keep the index current.
    EXPECT_EQ(Grava(Cabecalho(4, 11)), 6);
    EXPECT_EQ(Procura(4, 11), 6);
    // Position 4 stays listed under its key; the record read back shows it removed, so the search
    // moves on to 5.
    Grava(Cabecalho(3, 10, 1), 4);
    EXPECT_EQ(Procura(3, 10), 5);
    Grava(Cabecalho(3, 12), 5);
    EXPECT_EQ(Procura(3, 10), 0);
    EXPECT_EQ(Procura(3, 12), 5);
}

TEST_F(IndiceCupomDia, AFileChangedBehindItsBackIsIndexedAgain) {
    Grava(Cabecalho(3, 10));
    EXPECT_EQ(Procura(3, 20), 0);
    // Appended elsewhere: the length changed.
    GravaPorFora(Cabecalho(3, 20), 0);
    EXPECT_EQ(Procura(3, 20), 2);
    // Rewritten in place elsewhere: the modification time changed.
    GravaPorFora(Cabecalho(3, 30), 1);
    // A rewrite of the same length may land within the file system's time resolution, so the time
    // is pushed on to make the identity differ.
    std::filesystem::last_write_time(
        caminho_, std::filesystem::last_write_time(caminho_) + std::chrono::seconds(1));
    EXPECT_EQ(Procura(3, 30), 1);
    EXPECT_EQ(Procura(3, 10), 0);
}

TEST_F(IndiceCupomDia, AHeaderRemovedUnseenIsNeverTakenForADuplicate) {
    Grava(Cabecalho(3, 10));
    // The twin at position 2 is what the search must reach once 1 is removed.
    Grava(Cabecalho(3, 10));
    EXPECT_EQ(Procura(3, 10), 1);
    // Same length, and the time may not have moved: the record read back
    // decides (the engine's cache is dropped, as taking the lock does).
    GravaPorFora(Cabecalho(3, 10, 1), 1);
    CQHArqEx::LimpaMarcaCompartilhada();
    EXPECT_EQ(Procura(3, 10), 2);
}

}  // namespace
