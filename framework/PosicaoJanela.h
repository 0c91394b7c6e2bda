#pragma once
// The main window's placement and splitter sizes as the program's profile
// keeps them: ten numbers "%u,%u,%d,%d,%d,%d,%d,%d,%d,%d" (flags, show
// command, minimised x and y, maximised x and y, normal left, top, right,
// bottom) in section "Settings", and "Splitter-%d-%c" integers in section
// "Splitter". The profile is the user hive's key of the application title
// under "Software\ZV Revevuvo".

#include <cstdint>
#include <optional>
#include <string>

// Win32 show commands of the placement.
inline constexpr uint32_t SW_HIDE_ = 0;
inline constexpr uint32_t SW_SHOWNORMAL_ = 1;
inline constexpr uint32_t SW_SHOWMINIMIZED_ = 2;
inline constexpr uint32_t SW_SHOWMAXIMIZED_ = 3;

struct PosicaoJanela {
    uint32_t flags = 0;
    uint32_t mostrar = SW_SHOWNORMAL_;
    int32_t minX = -1, minY = -1;
    int32_t maxX = -1, maxY = -1;
    int32_t esquerda = 0, topo = 0, direita = 0, base = 0;
};

// The ten numbers; nothing when fewer than ten can be read.
std::optional<PosicaoJanela> LePosicaoJanela(const std::string& texto);
std::string FormataPosicaoJanela(const PosicaoJanela& posicao);
std::string NomeDivisor(int indice, char eixo);

// The profile of a program (its application title).
class PerfilPrograma {
public:
    explicit PerfilPrograma(std::string titulo) : m_titulo(std::move(titulo)) {}
    std::string LeTexto(const std::string& secao, const std::string& nome) const;
    bool GravaTexto(const std::string& secao, const std::string& nome, const std::string& valor) const;
    // 0 when missing.
    int LeInteiro(const std::string& secao, const std::string& nome) const;
    bool GravaInteiro(const std::string& secao, const std::string& nome, int valor) const;

private:
    std::string Chave(const std::string& secao) const;
    std::string m_titulo;
};
