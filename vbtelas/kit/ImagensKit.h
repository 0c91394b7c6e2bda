#pragma once
// The kit's numbered images (lights, funnel, check boxes, arrows, look-up
// icons), drawn in code: one table from number to image.

#include <wx/image.h>

inline constexpr int IMAGEM_SEMAFORO_AMARELO = 12002;
inline constexpr int IMAGEM_SEMAFORO_VERDE = 12003;
inline constexpr int IMAGEM_SEMAFORO_VERMELHO = 12004;
inline constexpr int IMAGEM_FILTRO = 12005;  // two 15-pixel images: off, on
inline constexpr int IMAGEM_MARCADO = 12010;
inline constexpr int IMAGEM_DESMARCADO = 12011;
inline constexpr int IMAGEM_SETA_CIMA = 12012;
inline constexpr int IMAGEM_SETA_BAIXO = 12013;
inline constexpr int IMAGEM_CONSULTA = 12014;

// The image of the number; an invalid image for a number not in the table.
wxImage ImagemKit(int numero);
