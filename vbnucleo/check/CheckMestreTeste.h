#pragma once
// Fixture of the master group's tests: a CQHCheckMestre on the fixture's
// company, a record routine run on one record at a given position, and the
// reference files the records point to.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "vbnucleo/check/CheckTeste.h"
#include "vbnucleo/check/QHCheckMestre.h"

class CheckMestreTeste : public CheckTeste {
protected:
    using L = std::vector<std::string>;
    using Rotina = void (CQHCheckMestre::*)(const uint8_t*);

    void SetUp() override {
        CheckTeste::SetUp();
        Prepara(&check_);
    }

    // The lines of one record routine on r at position 1.
    template <class R>
    L Verifica(Rotina rotina, const R& r, int64_t posicao = 1) {
        lista_.RemoveTodos();
        check_.PosicaoRegistro = posicao;
        (check_.*rotina)(reinterpret_cast<const uint8_t*>(&r));
        return Linhas();
    }

    // A reference file of n zero records after its header.
    template <size_t N>
    void Referencia(const std::string& nome, size_t n) {
        GravaRegistros(nome, std::vector<std::array<uint8_t, N>>(n));
    }

    static _REG_QH_FILTRO_CHECKPS Filtro(uint8_t mestre) {
        _REG_QH_FILTRO_CHECKPS filtro{};
        filtro.Mestre = mestre;
        return filtro;
    }

    CQHCheckMestre check_;
};
